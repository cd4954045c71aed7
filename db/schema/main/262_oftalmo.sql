-- Glasses prescriptions of the eye consultation, numbered per unit and year
-- (counter OCULOS-<unit in seven digits>-<year>). Lens values are kept as typed,
-- with their sign. DATA is the day the prescription was made.
CREATE TABLE OCULOS (
  CD_UNIDADE  INTEGER NOT NULL,
  ANO_RECEITA INTEGER NOT NULL,
  CD_RECEITA  INTEGER NOT NULL,
  NFICHA      INTEGER,
  VALIDADE    DATE,
  L_OD_ESF    VARCHAR(10),
  L_OD_CIL    VARCHAR(10),
  L_OD_EIXO   VARCHAR(10),
  L_OE_ESF    VARCHAR(10),
  L_OE_CIL    VARCHAR(10),
  L_OE_EIXO   VARCHAR(10),
  L_OD_AD     VARCHAR(10),
  L_OE_AD     VARCHAR(10),
  P_OD_ESF    VARCHAR(10),
  P_OD_CIL    VARCHAR(10),
  P_OD_EIXO   VARCHAR(10),
  P_OE_ESF    VARCHAR(10),
  P_OE_CIL    VARCHAR(10),
  P_OE_EIXO   VARCHAR(10),
  OBS         BLOB SUB_TYPE TEXT,
  DATA        DATE DEFAULT CURRENT_DATE,
  CONSTRAINT PK_OCULOS PRIMARY KEY (CD_UNIDADE, ANO_RECEITA, CD_RECEITA)
);
CREATE INDEX IX_OCULOS_FICHA ON OCULOS (CD_UNIDADE, NFICHA);
