-- Health units and their family-health areas, teams, accreditations and services.

-- Health units of the municipality (clinics, health posts, specialty centres, laboratories).
CREATE TABLE CADUNI (
  CD_UNIDADE                    INTEGER NOT NULL,
  RAZAOSOCIAL                   VARCHAR(80),
  NOMEFANTASIA                  VARCHAR(80),
  ID                            VARCHAR(2),
  CGC                           VARCHAR(20),
  CNES                          INTEGER,
  FLG_ATIVO                     CHAR(1),
  -- address
  LOGRADOURO                    VARCHAR(60),
  NUMERO                        VARCHAR(10),
  COMPLEMENTO                   VARCHAR(60),
  BAIRRO                        VARCHAR(60),
  CEP                           VARCHAR(10),
  TEL                           VARCHAR(40),
  CD_MUNICIPIO                  VARCHAR(7),
  -- classification
  CD_TIPOPREST                  INTEGER,
  CD_TIPOUNI                    INTEGER,
  CD_TURNO                      INTEGER,
  CD_FLUXO                      INTEGER,
  DISTSANITARIO                 VARCHAR(4),
  REGIAO                        VARCHAR(4),
  FOLHAS                        VARCHAR(4),
  IR                            VARCHAR(1),
  -- bank and contract
  NOMEBANCO                     VARCHAR(20),
  AGENCIA                       VARCHAR(5),
  CONTACORRENTE                 VARCHAR(15),
  CONTRATO                      VARCHAR(20),
  DATAPUBLICACAO                DATE,
  DATAPREENCHIMENTO             DATE,
  -- facilities
  CONSMEDICO                    VARCHAR(2),
  EQUIPODONT                    VARCHAR(2),
  SGESSO                        VARCHAR(2),
  SPEQCIR                       VARCHAR(2),
  SCIRAMB                       VARCHAR(2),
  QUANT                         INTEGER,
  HORAS                         VARCHAR(5),
  -- people
  PROF                          VARCHAR(50),
  CPF_PROF                      VARCHAR(14),
  CNS_PROF                      VARCHAR(15),
  GESTOR                        VARCHAR(60),
  DIR                           VARCHAR(60),
  ENDERECODIR                   VARCHAR(60),
  CPF_DIRETOR_CLINICO           VARCHAR(14),
  CD_AUDITOR                    VARCHAR(7),
  -- other entities
  CGC_PREST_SERV                VARCHAR(18),
  CGC_MANTENEDORA               VARCHAR(18),
  ORGAOEMISSOR                  VARCHAR(10),
  ORGAOLOCAL                    VARCHAR(10),
  FIDESIVE                      NUMERIC(5,2),
  URGEMERG                      NUMERIC(5,2),
  -- head office and patient-number series
  FLG_MATRIZ                    CHAR(1),
  FLG_RECEBE_ARQ_MATRIZ         CHAR(1),
  CD_MATRIZ                     INTEGER,
  CD_UNIDADE_CADASTRO           INTEGER,
  -- beds
  CD_LEITO_SITU_APOS_INTER      INTEGER,
  CD_LEITO_SITU_APOS_ALTA       INTEGER,
  FLG_BLOQUEIA_LEITO_INTER      VARCHAR(7),
  -- switches
  FLG_AVISO_PSF                 CHAR(1),
  FLG_ATENDE_CONVENIO           CHAR(1),
  FLG_EXPORTA_ESUS_CDS          CHAR(1),
  FLG_BLOQUEAR_AGENDA_MUNICIPIO CHAR(1),
  FLG_BLOQUEAR_FICHA_MUNICIPIO  CHAR(1),
  CONSTRAINT PK_CADUNI PRIMARY KEY (CD_UNIDADE)
);
CREATE INDEX IX_CADUNI_CNES ON CADUNI (CNES);
CREATE INDEX IX_CADUNI_NOMEFANTASIA ON CADUNI (NOMEFANTASIA);

-- Family-health areas (segment and area) served by a unit.
CREATE TABLE CADUNI_PSF (
  CD_UNIDADE INTEGER NOT NULL,
  SEGMENTO   VARCHAR(2) NOT NULL,
  AREA       VARCHAR(4) NOT NULL,
  CONSTRAINT PK_CADUNI_PSF PRIMARY KEY (CD_UNIDADE, SEGMENTO, AREA),
  CONSTRAINT FK_CADUNI_PSF_1 FOREIGN KEY (CD_UNIDADE) REFERENCES CADUNI (CD_UNIDADE)
    ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX IX_CADUNI_PSF_SEGMENTO_AREA ON CADUNI_PSF (SEGMENTO, AREA);

-- Health teams of a unit (national team identifier INE).
CREATE TABLE CADUNI_INE (
  CD_UNIDADE INTEGER NOT NULL,
  INE        VARCHAR(10) NOT NULL,
  AREA       VARCHAR(4),
  DE_EQUIPE  VARCHAR(60),
  SG_EQUIPE  VARCHAR(10),
  CONSTRAINT PK_CADUNI_INE PRIMARY KEY (CD_UNIDADE, INE),
  CONSTRAINT FK_CADUNI_INE_1 FOREIGN KEY (CD_UNIDADE) REFERENCES CADUNI (CD_UNIDADE)
    ON UPDATE CASCADE ON DELETE CASCADE
);

-- Accreditations of a unit (national accreditation table TU_HABILITACAO).
CREATE TABLE CADUNI_HABILITACAO (
  CD_UNIDADE     INTEGER NOT NULL,
  CD_HABILITACAO VARCHAR(4) NOT NULL,
  CONSTRAINT PK_CADUNI_HABILITACAO PRIMARY KEY (CD_UNIDADE, CD_HABILITACAO),
  CONSTRAINT FK_CADUNI_HABILITACAO_1 FOREIGN KEY (CD_UNIDADE) REFERENCES CADUNI (CD_UNIDADE)
    ON UPDATE CASCADE ON DELETE CASCADE
);

-- Service classifications a unit offers (national tables TU_SERVICO and TU_SERV_CLASS).
CREATE TABLE CADUNI_SERV_CLASS (
  CD_UNIDADE INTEGER NOT NULL,
  CD_SERVICO VARCHAR(3) NOT NULL,
  CD_CLASS   VARCHAR(3) NOT NULL,
  CONSTRAINT PK_CADUNI_SERV_CLASS PRIMARY KEY (CD_UNIDADE, CD_SERVICO, CD_CLASS),
  CONSTRAINT FK_CADUNI_SERV_CLASS_1 FOREIGN KEY (CD_UNIDADE) REFERENCES CADUNI (CD_UNIDADE)
    ON UPDATE CASCADE ON DELETE CASCADE
);
