-- Tables of other areas that the shared registers only read (units, professionals,
-- services). Only the key and the columns those queries use are here: each table is
-- completed by the area that maintains it.

-- Exam requisitions of the laboratory (counted per unit in the unit list).
CREATE TABLE EX_REQUISICAO (
  CD_REQUISICAO INTEGER NOT NULL,
  CD_UNIDADE    INTEGER,
  CONSTRAINT PK_EX_REQUISICAO PRIMARY KEY (CD_REQUISICAO)
);
CREATE INDEX IX_EX_REQUISICAO_CD_UNIDADE ON EX_REQUISICAO (CD_UNIDADE);

-- Laboratory exams.
CREATE TABLE EXAMES (
  CD_EXAME INTEGER NOT NULL,
  EXAME    VARCHAR(60),
  CONSTRAINT PK_EXAMES PRIMARY KEY (CD_EXAME)
);

-- X-ray exams.
CREATE TABLE RX_EXAME (
  CD_RX_EXAME INTEGER NOT NULL,
  DE_RX_EXAME VARCHAR(60),
  CONSTRAINT PK_RX_EXAME PRIMARY KEY (CD_RX_EXAME)
);

-- Referral types.
CREATE TABLE TIPOENCA (
  CD_ENCAM  INTEGER NOT NULL,
  DESCRICAO VARCHAR(60),
  CONSTRAINT PK_TIPOENCA PRIMARY KEY (CD_ENCAM)
);

-- Dental rules of a SUS procedure: permanent or deciduous teeth, sextant, arch, mouth.
CREATE TABLE PREG_ODONTO (
  CD_PROCED      VARCHAR(11) NOT NULL,
  FLG_PERMANENTE CHAR(1),
  FLG_DECIDUO    CHAR(1),
  FLG_SEXTANTE   CHAR(1),
  FLG_ARCADA     CHAR(1),
  FLG_BOCA       CHAR(1),
  CONSTRAINT PK_PREG_ODONTO PRIMARY KEY (CD_PROCED)
);
