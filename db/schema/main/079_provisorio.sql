-- Provisional: tables of the procedure and diagnosis catalogues (ICD, SUS procedures
-- with their registration instruments and rules, health-plan procedures, age bands)
-- that the encounter, production and billing queries read. They belong to the
-- catalogue area, which owns and completes them; only the columns read here.

-- ICD-10 diagnoses.
CREATE TABLE CID (
  CD_CID       VARCHAR(5) NOT NULL,
  DESCRICAO    VARCHAR(100),
  OPC          CHAR(1),
  CATEGORIA    CHAR(1),
  SUBCATEGORIA CHAR(1),
  RESTRICAO    CHAR(1),
  AGRAVO       VARCHAR(10),
  FLG_ATIVO    CHAR(1),
  SEXO         CHAR(1),
  CONSTRAINT PK_CID PRIMARY KEY (CD_CID)
);

-- Unified SUS procedure table. CD_BPA is the code under which the procedure is
-- billed in BPA when it differs.
CREATE TABLE CADPROCED (
  CD_PROCED    VARCHAR(11) NOT NULL,
  CODIGO       VARCHAR(7),
  DIGITOVERIF  VARCHAR(1),
  NOME         VARCHAR(60),
  VALOR        NUMERIC(15,2),
  ATIVO        CHAR(1),
  CD_BPA       VARCHAR(11),
  VALIDA_IDADE CHAR(1),
  IDADE_MIN    INTEGER,
  IDADE_MAX    INTEGER,
  SEXO         CHAR(1),
  CONSTRAINT PK_CADPROCED PRIMARY KEY (CD_PROCED)
);

-- Registration instruments of a procedure ('01' consolidated BPA, '02' individual
-- BPA, 'AA' RAAS ...).
CREATE TABLE PR (
  CD_PROCED   VARCHAR(11) NOT NULL,
  CD_REGISTRO VARCHAR(2) NOT NULL,
  CONSTRAINT PK_PR PRIMARY KEY (CD_PROCED, CD_REGISTRO)
);

-- Billing rules of a procedure ('0001', '0004' ...).
CREATE TABLE PREG (
  CD_PROCED VARCHAR(11) NOT NULL,
  CD_REGRA  VARCHAR(4) NOT NULL,
  CONSTRAINT PK_PREG PRIMARY KEY (CD_PROCED, CD_REGRA)
);

-- Procedures of the health plans' price tables.
CREATE TABLE PROCEDIMENTO (
  ID_PROCED INTEGER NOT NULL,
  CD_PROCED VARCHAR(15),
  CD_TABELA VARCHAR(10),
  DE_PROCED VARCHAR(155),
  VALOR     NUMERIC(15,2),
  ATIVO     CHAR(1),
  CONSTRAINT PK_PROCEDIMENTO PRIMARY KEY (ID_PROCED)
);
CREATE INDEX IX_PROCEDIMENTO_CD_PROCED ON PROCEDIMENTO (CD_PROCED);

-- AMB values of a procedure with its TUSS and SUS equivalents.
CREATE TABLE PROCED_AMB (
  ID_PROCED         INTEGER NOT NULL,
  CH                NUMERIC(15,2),
  CUSTOOPER         NUMERIC(15,2),
  COD_AMB_TUSS      VARCHAR(15),
  COD_AMB_CADPROCED VARCHAR(11),
  CONSTRAINT PK_PROCED_AMB PRIMARY KEY (ID_PROCED)
);
CREATE INDEX IX_PROCED_AMB_CADPROCED ON PROCED_AMB (COD_AMB_CADPROCED);

-- Age bands of the outpatient production.
CREATE TABLE FAIXAET (
  CD_FXETA  VARCHAR(2) NOT NULL,
  DESCRICAO VARCHAR(40),
  CONSTRAINT PK_FAIXAET PRIMARY KEY (CD_FXETA)
);
