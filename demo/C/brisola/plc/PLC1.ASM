;******************************************************************
;  PLC1 - Programma di controllo standard
;  Telaio rettilineo dimostrativo, frontura 320 aghi
;  VERSION 2.41-2026
;******************************************************************
        TITLE   PLC1
;
;---------------- Segnali di ingresso -----------------------------
IN_01           ASSIGN  I0.0       ; Pulsante marcia (1)
IN_02           ASSIGN  I0.1       ; Pulsante arresto (2)
IN_03           ASSIGN  I0.2       ; Arresto di emergenza (3)
IN_04           ASSIGN  I0.3       ; Porta di protezione chiusa (4)
IN_05           ASSIGN  I0.4       ; Selettore manuale automatico (5)
IN_06           ASSIGN  I0.5       ; Fine corsa carro destro (6)
IN_07           ASSIGN  I0.6       ; Fine corsa carro sinistro (7)
IN_08           ASSIGN  I0.7       ; Zero encoder carro (8)
IN_09           ASSIGN  I1.0       ; Rottura filo guidafilo 1 (9)
IN_10           ASSIGN  I1.1       ; Rottura filo guidafilo 2 (10)
IN_11           ASSIGN  I1.2       ; Rottura filo guidafilo 3 (11)
IN_12           ASSIGN  I1.3       ; Rottura filo guidafilo 4 (12)
IN_13           ASSIGN  I1.4       ; Rottura filo guidafilo 5 (13)
IN_14           ASSIGN  I1.5       ; Rottura filo guidafilo 6 (14)
IN_15           ASSIGN  I1.6       ; Rottura filo guidafilo 7 (15)
IN_16           ASSIGN  I1.7       ; Rottura filo guidafilo 8 (16)
IN_17           ASSIGN  I2.0       ; Pressostato aria compressa (17)
IN_18           ASSIGN  I2.1       ; Termico motore carro (18)
IN_19           ASSIGN  I2.2       ; Termico motore tiraggio (19)
IN_20           ASSIGN  I2.3       ; Sensore tensione tiraggio (20)
IN_21           ASSIGN  I2.4       ; Sensore nodo filo (21)
IN_22           ASSIGN  I2.5       ; Fine pezzo su tiraggio (22)
IN_23           ASSIGN  I2.6       ; Contapezzi (23)
IN_24           ASSIGN  I2.7       ; Allarme lubrificazione (24)
;
;---------------- Segnali di uscita -------------------------------
OUT_01          ASSIGN  Q0.0       ; Motore carro avanti (1)
OUT_02          ASSIGN  Q0.1       ; Motore carro indietro (2)
OUT_03          ASSIGN  Q0.2       ; Velocità lenta carro (3)
OUT_04          ASSIGN  Q0.3       ; Freno motore carro (4)
OUT_05          ASSIGN  Q0.4       ; Motore tiraggio (5)
OUT_06          ASSIGN  Q0.5       ; Freno tiraggio (6)
OUT_07          ASSIGN  Q0.6       ; Lampada macchina in marcia (7)
OUT_08          ASSIGN  Q0.7       ; Lampada allarme (8)
OUT_09          ASSIGN  Q1.0       ; Guidafilo 1 in lavoro (9)
OUT_10          ASSIGN  Q1.1       ; Guidafilo 2 in lavoro (10)
OUT_11          ASSIGN  Q1.2       ; Guidafilo 3 in lavoro (11)
OUT_12          ASSIGN  Q1.3       ; Guidafilo 4 in lavoro (12)
OUT_13          ASSIGN  Q1.4       ; Guidafilo 5 in lavoro (13)
OUT_14          ASSIGN  Q1.5       ; Guidafilo 6 in lavoro (14)
OUT_15          ASSIGN  Q1.6       ; Guidafilo 7 in lavoro (15)
OUT_16          ASSIGN  Q1.7       ; Guidafilo 8 in lavoro (16)
OUT_17          ASSIGN  Q2.0       ; Elettrovalvola punzone destro (17)
OUT_18          ASSIGN  Q2.1       ; Elettrovalvola punzone sinistro (18)
OUT_19          ASSIGN  Q2.2       ; Taglia filo (19)
OUT_20          ASSIGN  Q2.3       ; Pinza filo (20)
OUT_21          ASSIGN  Q2.4       ; Soffiatore pulizia (21)
OUT_22          ASSIGN  Q2.5       ; Lubrificazione aghi (22)
OUT_23          ASSIGN  Q2.6       ; Sirena (23)
OUT_24          ASSIGN  Q2.7       ; Consenso caricatore (24)
;
;---------------- Segnali interni --------------------------------
M_01            ASSIGN  M0.0       ; Ciclo in corso (1)
M_02            ASSIGN  M0.1       ; Carro in movimento (2)
M_03            ASSIGN  M0.2       ; Rango completato (3)
M_04            ASSIGN  M0.3       ; Richiesta arresto (4)
M_05            ASSIGN  M0.4       ; Allarme generale (5)
M_06            ASSIGN  M0.5       ; Memoria rottura filo (6)
M_07            ASSIGN  M0.6       ; Pannello terminato (7)
M_08            ASSIGN  M0.7       ; Passo di programma (8)
;
;---------------- Configurazione ---------------------------------
        IOB 3           ; schede di ingresso e uscita installate
;
        ORG     0000h
INIZIO:  LD      IN_03
         ANDN    IN_04
         JMPC    ARRESTO
         LD      IN_01
         OR      M_01
         ANDN    IN_02
         ST      M_01
         LD      M_01
         ST      OUT_07
         JMP     INIZIO
ARRESTO: R       M_01
         R       OUT_01
         R       OUT_02
         S       OUT_08
         JMP     INIZIO
        END
