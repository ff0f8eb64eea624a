;************************************************************
;  DUE - programma di prova
;  VERSION 2.10-2026
;************************************************************
	TITLE	DUE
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
IN_09		ASSIGN	I1.0	; Rottura filo 1 (9)
IN_10		ASSIGN	I1.1	; Rottura filo 2 (10)
IN_11		ASSIGN	I1.2	; Rottura filo 3 (11)
IN_12		ASSIGN	I1.3	; Rottura filo 4 (12)
IN_13		ASSIGN	I1.4	; Pressostato aria (13)
IN_14		ASSIGN	I1.5	; Termico carro (14)
IN_15		ASSIGN	I1.6	; Termico tiraggio (15)
IN_16		ASSIGN	I1.7	; Tensione tiraggio (16)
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
OUT_09		ASSIGN	Q1.0	; Guidafilo 1 (9)
OUT_10		ASSIGN	Q1.1	; Guidafilo 2 (10)
OUT_11		ASSIGN	Q1.2	; Guidafilo 3 (11)
OUT_12		ASSIGN	Q1.3	; Guidafilo 4 (12)
OUT_13		ASSIGN	Q1.4	; Punzone destro (13)
OUT_14		ASSIGN	Q1.5	; Punzone sinistro (14)
OUT_15		ASSIGN	Q1.6	; Taglia filo (15)
OUT_16		ASSIGN	Q1.7	; Pinza filo (16)
;
;--------- Segnali interni ---------
M_01		ASSIGN	M0.0	; Ciclo in corso (1)
;
	IOB 2		; schede installate
	ORG	0000h
INIZIO:	LD	IN_01
	ST	OUT_01
	END
