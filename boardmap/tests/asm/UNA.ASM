;************************************************************
;  UNA - programma di prova
;  VERSION 1.00-2026
;************************************************************
	TITLE	UNA
;
;--------- Segnali di ingresso ---------
IN_01		ASSIGN	I0.0	; Pulsante marcia (1)
IN_02		ASSIGN	I0.1	; Pulsante arresto (2)
IN_03		ASSIGN	I0.2	; Arresto di emergenza (3)
IN_04		ASSIGN	I0.3	; Porta chiusa (4)
IN_05		ASSIGN	I0.4	; Selettore manuale (5)
IN_06		ASSIGN	I0.5	; Fine corsa destro (6)
IN_07		ASSIGN	I0.6	; Fine corsa sinistro (7)
IN_08		ASSIGN	I0.7	; Zero encoder (8)
IN_R		ASSIGN	I0.0	; PULSANTE MARCIA RIPETUTO (1)
;
;--------- Segnali di uscita ---------
OUT_01		ASSIGN	Q0.0	; Motore carro avanti (1)
OUT_02		ASSIGN	Q0.1	; Motore carro indietro (2)
OUT_03		ASSIGN	Q0.2	; Velocità lenta (3)
OUT_04		ASSIGN	Q0.3	; Freno carro (4)
OUT_05		ASSIGN	Q0.4	; Motore tiraggio (5)
OUT_06		ASSIGN	Q0.5	; Freno tiraggio (6)
OUT_07		ASSIGN	Q0.6	; Lampada marcia (7)
OUT_08		ASSIGN	Q0.7	; Lampada allarme (8)
OUT_X		ASSIGN	Q0.3	; Freno(4)
;
;--------- Segnali interni ---------
M_01		ASSIGN	M0.0	; Ciclo in corso (1)
;
	IOB 1		; schede installate
	ORG	0000h
INIZIO:	LD	IN_01
	ST	OUT_01
; Segnali di ingresso sotto IOB: non letti
X ASSIGN I0.0 ; Non letto (2)
	END
