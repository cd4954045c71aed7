-- Health plans with their price tables and coefficients, their plans, and the
-- national list of characters of care.

-- Coefficients of the price tables (value of a fee unit, film, UCO ...).
CREATE TABLE COEFICIENTES (
  CD_COE    VARCHAR(5) NOT NULL,
  DE_COE    VARCHAR(40),
  VALOR_COE NUMERIC(15,4),
  CONSTRAINT PK_COEFICIENTES PRIMARY KEY (CD_COE)
);

-- Health plans. CD_TAB_* are price tables (TABELAS) for professional fees, hospital
-- items, exams, medicines and materials; CD_COE_* coefficients. The FLG_EXIGE_*_PAC
-- switches ('T' required) ask the patient register for plan, card, validity, admission.
CREATE TABLE CONVENIOS (
  CD_CONVENIO            INTEGER NOT NULL,
  NOME                   VARCHAR(30),
  ABRV_CONVENIO          VARCHAR(10),
  CD_TAB_PROF            VARCHAR(10),
  CD_TAB_HOSP            VARCHAR(10),
  CD_TAB_SADT            VARCHAR(10),
  CD_TAB_MED             VARCHAR(10),
  CD_TAB_MAT             VARCHAR(10),
  CD_COE_PROF            VARCHAR(5),
  CD_COE_HOSP            VARCHAR(5),
  CD_COE_SADT            VARCHAR(5),
  CD_COE_FILME           VARCHAR(5),
  CD_COE_UCO             VARCHAR(5),
  CD_COE_RAIOX           VARCHAR(5),
  TIPO_VALOR_MED         CHAR(1),
  TIPO_VALOR_MAT         CHAR(1),
  TIPO_VALOR_OPM         CHAR(1),
  PERC_MED               NUMERIC(9,2),
  PERC_MAT               NUMERIC(9,2),
  PERC_OPM               NUMERIC(9,2),
  REGISTRO_ANS           VARCHAR(6),
  CNPJ                   VARCHAR(18),
  TIPO_CIH               VARCHAR(2),
  CD_HOSP_CONVENIO       VARCHAR(15),
  CD_CONVENIO_TISS       VARCHAR(10),
  FLG_EXIGE_PLANO_PAC    CHAR(1),
  FLG_EXIGE_CARTEIRA_PAC CHAR(1),
  FLG_EXIGE_VALIDADE_PAC CHAR(1),
  FLG_EXIGE_ADM_PAC      CHAR(1),
  FLG_EXIGE_GUIA_CONTA   CHAR(1),
  CONSTRAINT PK_CONVENIOS PRIMARY KEY (CD_CONVENIO)
);

-- Plans of a health plan: multipliers in percent, the daily-rate procedure and kind
-- (TIPO_DIARIA 'D' day or 'H' hour).
CREATE TABLE PLANOS (
  CD_CONVENIO INTEGER NOT NULL,
  CD_PLANO    VARCHAR(15) NOT NULL,
  DE_PLANO    VARCHAR(40),
  MULT_HOSP   NUMERIC(9,2),
  MULT_PROF   NUMERIC(9,2),
  MULT_MED    NUMERIC(9,2),
  MULT_MAT    NUMERIC(9,2),
  MULT_SADT   NUMERIC(9,2),
  MULT_OPM    NUMERIC(9,2),
  ID_PROCED   INTEGER,
  TIPO_DIARIA CHAR(1),
  CONSTRAINT PK_PLANOS PRIMARY KEY (CD_CONVENIO, CD_PLANO)
);

-- Characters of care (national list).
CREATE TABLE TU_CARATER_ATENDIMENTO (
  CD_CARATER_ATEND VARCHAR(2) NOT NULL,
  DE_CARATER_ATEND VARCHAR(80),
  CONSTRAINT PK_TU_CARATER_ATENDIMENTO PRIMARY KEY (CD_CARATER_ATEND)
);
