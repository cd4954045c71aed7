-- The municipal patient register and the link of a patient to the units.

-- Patients. Flags DIABETICO, INSULINA, HIPERTENSO, FLG_FLUTUANTE, ATIVO, FLG_DEP_QUIMICO
-- and FLG_DEP_CRACK are 'T'/'F' (ATIVO NULL counts as active), the others 'S'/'N'.
-- NOME_FONETICO is the phonetic key of NOME, filled by the program.
-- NMATRICULA_ANT keeps the number a unification merged into this record,
-- NMATRICUA_ANT the former number of a record whose number was drawn again.
CREATE TABLE CADSOCIAL (
  NMATRICULA             INTEGER NOT NULL,
  -- identity
  NOME                   VARCHAR(70),
  NOME_FONETICO          VARCHAR(70),
  SEXO                   CHAR(1),
  DATANASCIMENTO         TIMESTAMP,
  DATAMATRICULA          TIMESTAMP,
  PAI                    VARCHAR(70),
  MAE                    VARCHAR(70),
  SCONJUGAL              VARCHAR(80),
  ESTADO_CIVIL           VARCHAR(20),
  CONJUGE                VARCHAR(40),
  RELIGIAO               VARCHAR(30),
  CD_RACA                VARCHAR(2),
  CD_ETNIA               VARCHAR(4),
  CD_NACIONALIDADE       VARCHAR(3),
  MUNNASCTO              VARCHAR(7),
  DTCHEGADABRASIL        DATE,
  DTNATURALIZACAO        DATE,
  PORTNATURA             VARCHAR(16),
  SANGUE                 VARCHAR(3),
  ESUS_APELIDO           VARCHAR(70),
  NMATRICULA_ANT         INTEGER,
  NMATRICUA_ANT          INTEGER,
  -- documents
  NCARTAO                VARCHAR(15),
  CPF                    VARCHAR(14),
  PIS                    VARCHAR(11),
  RG                     VARCHAR(15),
  CD_TIPOIDENT           VARCHAR(2),
  UFRG                   VARCHAR(2),
  DTEMRG                 DATE,
  CARTTRABALHO           VARCHAR(7),
  SERIE                  VARCHAR(5),
  UFCARTEIRA             VARCHAR(2),
  DTEMCARTEIRA           DATE,
  TITULOELEITOR          VARCHAR(13),
  ZONA                   VARCHAR(4),
  SECAO                  VARCHAR(4),
  TIPOCERTIDAO           VARCHAR(1),
  NCERTIDAO              VARCHAR(40),
  NOMECARTORIO           VARCHAR(20),
  LIVRO                  VARCHAR(8),
  FOLHA                  VARCHAR(4),
  TERMO                  VARCHAR(8),
  DTEMCERTIDAO           DATE,
  DISTCERTNASCIMENTO     VARCHAR(30),
  COCERTNASCIMENTO       VARCHAR(30),
  -- address and contact
  CD_LOGRADOURO          INTEGER,
  ENDERECO               VARCHAR(50),
  NUMERO                 VARCHAR(7),
  COMPLEMENTO            VARCHAR(15),
  CD_BAIRRO              VARCHAR(5),
  CEP                    VARCHAR(10),
  CD_MUNICIPIO           VARCHAR(7),
  FONE                   VARCHAR(14),
  FONE2                  VARCHAR(14),
  CELULAR                VARCHAR(14),
  EMAIL                  VARCHAR(100),
  DTCHEGADA              DATE,
  DTMUDANCA              DATE,
  -- family-health territory
  SEGMENTO               VARCHAR(2),
  AREA                   VARCHAR(4),
  MICROAREA              VARCHAR(2),
  FAMILIA                VARCHAR(4),
  ESUS_RESP_FAMILIA      CHAR(1),
  ESUS_SITUACAO          CHAR(1),
  ESUS_CD_COMUNIT        INTEGER,
  ESUS_MORADOR_RUA       CHAR(1),
  -- work and schooling
  PROFISSAO              VARCHAR(50),
  CBO                    VARCHAR(5),
  CD_CBO_PROFISSAO       VARCHAR(6),
  EMPRESA                VARCHAR(50),
  EMPRESA_FONE           VARCHAR(20),
  ESCOLARIDADE           VARCHAR(2),
  FREQESCOLA             VARCHAR(1),
  -- health plan
  CD_CONVENIO            INTEGER,
  CD_PLANO               VARCHAR(15),
  NUM_CONVENIO           VARCHAR(20),
  CONV_CARTEIRA          VARCHAR(20),
  CONV_CARTEIRA_VALIDADE DATE,
  CONV_CARTEIRA_ADM      DATE,
  -- conditions and programmes
  DIABETICO              CHAR(1),
  INSULINA               CHAR(1),
  HIPERTENSO             CHAR(1),
  RISCO_HIPERDIA         VARCHAR(2),
  SMENTAL                CHAR(1),
  EPILETICO              CHAR(1),
  FUMANTE                CHAR(1),
  CARDIACO               CHAR(1),
  INFARTADO              CHAR(1),
  HEMODIALISE            CHAR(1),
  HANSENIASE             CHAR(1),
  TUBERCULOSE            CHAR(1),
  GESTANTE               CHAR(1),
  DEF_AUDITIVA           CHAR(1),
  DEF_MENTAL             CHAR(1),
  AUTISTA                CHAR(1),
  PSICOTROPICO           CHAR(1),
  FLG_ALCOOLISMO         CHAR(1),
  FLG_DEP_QUIMICO        CHAR(1),
  FLG_DEP_CRACK          CHAR(1),
  BOLSAALIM              CHAR(1),
  PRODEA                 CHAR(1),
  LEITE                  CHAR(1),
  LEITE_DT_INSCR         DATE,
  LEITE_PESO             NUMERIC(9,3),
  LEITE_GRUPO            VARCHAR(2),
  NR_ORDEM               INTEGER,
  -- alerts shown on the encounter screens (ALERTA_RESTRITO only for the staff of this module)
  ALERTA                 BLOB SUB_TYPE TEXT,
  ALERTA_RESTRITO        BLOB SUB_TYPE TEXT,
  ALERTA_RISCO           BLOB SUB_TYPE TEXT,
  -- life and register state
  OBITO                  CHAR(1),
  DTOBITO                DATE,
  CERTOBITO              VARCHAR(40),
  ATIVO                  CHAR(1),
  FLG_FLUTUANTE          CHAR(1),
  FLG_REVISAO            CHAR(1),
  USOMUN                 VARCHAR(100),
  CD_UNIDADE_ORIGEM      INTEGER,
  CD_UNIDADE_ALTEROU     INTEGER,
  DT_ALTEROU             TIMESTAMP,
  USUARIO_ALTEROU        INTEGER,
  -- registration screen: documents, conditions, carer; household position kept on leaving it
  FLG_NACIONALIDADE      CHAR(1),
  FENOTIPO               VARCHAR(30),
  DEF_VISUAL             CHAR(1),
  DEF_FISICA             CHAR(1),
  DEF_OUTRA              CHAR(1),
  FLG_PROG_PEITO         CHAR(1),
  FLG_ACEITA_SMS         CHAR(1),
  FLG_ACEITA_WHATSAPP    CHAR(1),
  ESUS_ACAMADO           CHAR(1),
  ESUS_DOMICILIADO       CHAR(1),
  OUTRAS_CORONARIOPATIAS CHAR(1),
  ESUS_CANCER            CHAR(1),
  AMPUTADO               CHAR(1),
  FLG_DPOC               CHAR(1),
  AVC                    CHAR(1),
  SEDENTARIO             CHAR(1),
  OBESO                  CHAR(1),
  DESNUTRIDO             CHAR(1),
  DOWN                   CHAR(1),
  ESUS_CUIDADOR          VARCHAR(2),
  SEGMENTO_EXC           VARCHAR(2),
  AREA_EXC               VARCHAR(4),
  MICROAREA_EXC          VARCHAR(2),
  FAMILIA_EXC            VARCHAR(4),
  -- the current glasses, from the last eye consultation's prescription
  OCULOS_OD_ESF          VARCHAR(10),
  OCULOS_OD_CIL          VARCHAR(10),
  OCULOS_OD_EIXO         VARCHAR(10),
  OCULOS_OD_AD           VARCHAR(10),
  OCULOS_OE_ESF          VARCHAR(10),
  OCULOS_OE_CIL          VARCHAR(10),
  OCULOS_OE_EIXO         VARCHAR(10),
  OCULOS_OE_AD           VARCHAR(10),
  OCULOS_OBS             VARCHAR(1000),
  OCULOS_DATA            DATE,
  CONSTRAINT PK_CADSOCIAL PRIMARY KEY (NMATRICULA)
);
CREATE INDEX IX_CADSOCIAL_NOME_FONETICO ON CADSOCIAL (NOME_FONETICO);
CREATE INDEX IX_CADSOCIAL_NOME ON CADSOCIAL (NOME);
CREATE INDEX IX_CADSOCIAL_NCARTAO ON CADSOCIAL (NCARTAO);
CREATE INDEX IX_CADSOCIAL_CPF ON CADSOCIAL (CPF);
CREATE INDEX IX_CADSOCIAL_NMATRICULA_ANT ON CADSOCIAL (NMATRICULA_ANT);
-- a family is SEGMENTO + AREA + MICROAREA + FAMILIA
CREATE INDEX IX_CADSOCIAL_FAMILIA ON CADSOCIAL (SEGMENTO, AREA, MICROAREA, FAMILIA);

-- Link of a patient to a unit, with the physical record number at that unit.
CREATE TABLE CADSOCIAL_CADUNI (
  NMATRICULA INTEGER NOT NULL,
  CD_UNIDADE INTEGER NOT NULL,
  USOMUN     VARCHAR(20),
  CONSTRAINT PK_CADSOCIAL_CADUNI PRIMARY KEY (NMATRICULA, CD_UNIDADE)
);

-- Street types (RUA, AVENIDA, ...).
CREATE TABLE TIPOLOGR (
  CD_TIPOLOGR INTEGER NOT NULL,
  TIPO        VARCHAR(30),
  CONSTRAINT PK_TIPOLOGR PRIMARY KEY (CD_TIPOLOGR)
);

-- Streets that patients and households point to.
CREATE TABLE RUAS (
  CD_LOGRADOURO INTEGER NOT NULL,
  NOME          VARCHAR(60),
  CD_TIPOLOGR   INTEGER,
  CD_BAIRRO     VARCHAR(5),
  CD_MUNICIPIO  VARCHAR(7),
  CEP           VARCHAR(10),
  NR_INI        INTEGER,
  NR_FIM        INTEGER,
  FLG_SIGEP     CHAR(1),
  SEGMENTO      VARCHAR(2),
  AREA          VARCHAR(4),
  CONSTRAINT PK_RUAS PRIMARY KEY (CD_LOGRADOURO)
);

-- Households of the family-health territory; the members are the patients with the
-- same four key columns (and ESUS_SITUACAO null or 'S').
-- TP_LOCALIZACAO 83 urban, 84 rural; ST_MORADIA 75 to 82 (own, financed, rented,
-- leased, lent, occupied, street, other).
CREATE TABLE DOMICILIO (
  SEGMENTO       VARCHAR(2) NOT NULL,
  AREA           VARCHAR(4) NOT NULL,
  MICROAREA      VARCHAR(2) NOT NULL,
  FAMILIA        VARCHAR(4) NOT NULL,
  CD_DOMICILIO   VARCHAR(10),
  CD_LOGRADOURO  INTEGER,
  ENDERECO       VARCHAR(50),
  NUMERO         VARCHAR(7),
  COMPLEMENTO    VARCHAR(15),
  CD_BAIRRO      VARCHAR(5),
  CEP            VARCHAR(10),
  CD_MUNICIPIO   VARCHAR(7),
  FONE           VARCHAR(14),
  FONE2          VARCHAR(14),
  TP_DOMICILIO   VARCHAR(20),
  TP_LOCALIZACAO INTEGER,
  ST_MORADIA     INTEGER,
  NR_COMODOS     INTEGER,
  CD_RESPONSAVEL INTEGER,
  DT_ATUALIZACAO DATE,
  CONSTRAINT PK_DOMICILIO PRIMARY KEY (SEGMENTO, AREA, MICROAREA, FAMILIA)
);
