-- Tables that the session's validation services read and other areas maintain:
-- the closed billing months of the units, the dates those months span and the
-- mandatory fields of the registers. Only the keys and the columns read here; each
-- table is completed by the area that owns it.

-- Billing months (competências) and the dates each spans.
CREATE TABLE CBPA (
  ANO    INTEGER NOT NULL,
  MES    INTEGER NOT NULL,
  DT_INI DATE,
  DT_FIM DATE,
  CONSTRAINT PK_CBPA PRIMARY KEY (ANO, MES)
);

-- A billing month closed for a unit: nothing dated inside it may change.
CREATE TABLE FATURA_BPA_TU (
  ANO        INTEGER NOT NULL,
  MES        INTEGER NOT NULL,
  CD_UNIDADE INTEGER NOT NULL,
  CONSTRAINT PK_FATURA_BPA_TU PRIMARY KEY (ANO, MES, CD_UNIDADE)
);

-- Fields a municipality makes mandatory in a register (TABELA, CAMPO), with the
-- description shown when one is empty.
CREATE TABLE CAMPOS_OBRIGATORIOS (
  TABELA    VARCHAR(60) NOT NULL,
  CAMPO     VARCHAR(60) NOT NULL,
  DESCRICAO VARCHAR(100),
  CONSTRAINT PK_CAMPOS_OBRIGATORIOS PRIMARY KEY (TABELA, CAMPO)
);
