-- Users, profiles, permissions, preferences and the key counters.
-- Applied in name order into PXR.FDB (dialect 3, default character set WIN1252).

-- Key counters: one row per counter (a table name or a free name such as
-- 'ESUS_LOTE' or 'FA-' plus the seven-digit unit code), ID the last number handed out.
CREATE TABLE PK (
  TABELA VARCHAR(30) NOT NULL,
  ID     INTEGER,
  CONSTRAINT PK_PK PRIMARY KEY (TABELA)
);

-- Running attendance order of a day, by the upper-cased parameter text
-- (unit-specialty-professional-date or unit-professional-date).
CREATE TABLE ORDEM_ATENDIMENTO (
  PARAMETRO VARCHAR(50) NOT NULL,
  ORDEM     INTEGER,
  CONSTRAINT PK_ORDEM_ATENDIMENTO PRIMARY KEY (PARAMETRO)
);

-- Users and user profiles of the suite (a profile is a row with FLG_PERFIL 'S').
-- SENHA holds the password only in the enciphered binary form of the string cipher of
-- the suite (any byte 0-255, hence OCTETS), never the plain text. NULL = inactive user.
CREATE TABLE USUARIOS (
  CODIGO               INTEGER NOT NULL,
  NOME                 VARCHAR(30),
  NOMECOMPLETO         VARCHAR(60),
  SENHA                VARCHAR(30) CHARACTER SET OCTETS,
  DE_CARGO             VARCHAR(50),
  CD_MEDICO            VARCHAR(7),
  CD_PROF              INTEGER,
  CD_RX_PROF           INTEGER,
  FLG_PERFIL           CHAR(1),
  CD_PERFIL            INTEGER,
  COR_GRID             VARCHAR(20),
  PERMITE_PUBLICAR_REL CHAR(1),
  FLG_ADM_CONSORCIO    CHAR(1),
  FLG_VERIFICAR_SENHA  CHAR(1),
  FOTO                 BLOB SUB_TYPE BINARY,
  CPF                  VARCHAR(14),
  EMAIL                VARCHAR(100),
  HORA_DE              VARCHAR(5),
  HORA_ATE             VARCHAR(5),
  FLG_SEG              CHAR(1),
  FLG_TER              CHAR(1),
  FLG_QUA              CHAR(1),
  FLG_QUI              CHAR(1),
  FLG_SEX              CHAR(1),
  FLG_SAB              CHAR(1),
  FLG_DOM              CHAR(1),
  ID_KAVRENDO          VARCHAR(50),
  CONSTRAINT PK_USUARIOS PRIMARY KEY (CODIGO)
);
CREATE INDEX IX_USUARIOS_NOME ON USUARIOS (NOME);
CREATE INDEX IX_USUARIOS_CD_PERFIL ON USUARIOS (CD_PERFIL);

-- Units in which a user may work.
CREATE TABLE USUARIO_UNIDADE (
  CODIGO     INTEGER NOT NULL,
  CD_UNIDADE INTEGER NOT NULL,
  CONSTRAINT PK_USUARIO_UNIDADE PRIMARY KEY (CODIGO, CD_UNIDADE)
);

-- Screen settings of a user: one text value per section (screen) and option.
CREATE TABLE USUARIO_PREFERENCIA (
  CD_USUARIO INTEGER NOT NULL,
  TELA       VARCHAR(30) NOT NULL,
  OPCAO      VARCHAR(30) NOT NULL,
  VALOR      VARCHAR(200),
  CONSTRAINT PK_USUARIO_PREFERENCIA PRIMARY KEY (CD_USUARIO, TELA, OPCAO)
);

-- Column layout of a grid per user, screen and grid component (a JSON array in STREAM).
CREATE TABLE USUARIO_GRID (
  CD_USUARIO VARCHAR(20) NOT NULL,
  TELA       VARCHAR(60) NOT NULL,
  COMPONENTE VARCHAR(60) NOT NULL,
  STREAM     BLOB SUB_TYPE TEXT,
  CONSTRAINT PK_USUARIO_GRID PRIMARY KEY (CD_USUARIO, TELA, COMPONENTE)
);

-- Grants per user or profile (CODIGO) and main-form action (OPCAO): INC, ALT, EXC
-- 'S' allow insert, change, delete. A row of a block action means the block applies.
-- MODULO NULL counts for every module (this module writes 'VEL').
CREATE TABLE PERMISSAO (
  CODIGO INTEGER DEFAULT 0 NOT NULL,
  OPCAO  VARCHAR(80) NOT NULL,
  MODULO VARCHAR(10),
  INC    CHAR(1),
  ALT    CHAR(1),
  EXC    CHAR(1),
  CONSTRAINT PK_PERMISSAO PRIMARY KEY (CODIGO, OPCAO)
);
CREATE INDEX IX_PERMISSAO_MODULO ON PERMISSAO (MODULO);
