-- Referral guides and exam requests, their texts, items and history, with the
-- code tables they rest on and the monthly quota and vacancy tables of the
-- regulation. Earlier areas made the columns they read; this completes them.

-- ENCAMINHAMENTO: when and by whom a request was made, its diagnoses, the
-- regulation and the notice given to the patient, the pregnancy and
-- hospitalisation it belongs to, the request it repeats and the messages sent.
ALTER TABLE ENCAMINHAMENTO
  ADD DT_GUIA_CADASTRO          DATE,
  ADD HORA                      TIME,
  ADD CD_CID                    VARCHAR(5),
  ADD CD_CID_SEC                VARCHAR(5),
  ADD FLG_CONFIRMADO            CHAR(1),
  ADD FLG_REGULADO              CHAR(1),
  ADD DT_REGULADO               DATE,
  ADD DT_PACIENTE_AVISO         DATE,
  ADD FLG_PACIENTE_AVISADO      CHAR(1),
  ADD OBS_PACIENTE_AVISO        VARCHAR(200),
  ADD CD_GESTACAO               VARCHAR(12),
  ADD ID_INTERNACAO             INTEGER,
  ADD ID_GUIA_ANTERIOR          INTEGER,
  ADD CD_NOTIFICACAO_SMS        VARCHAR(40),
  ADD CD_NOTIFICACAO_WHATS      VARCHAR(40),
  ADD CD_NOTIFICACAO_APLICATIVO VARCHAR(40);
-- The referral list reads a unit's month; the quota recounts a unit's scheduled
-- month; a patient's requests are read newest first.
CREATE INDEX IX_ENCAMINHAMENTO_UNIDADE_DATA ON ENCAMINHAMENTO (CD_UNIDADE, DT_GUIA_ENCA);
CREATE INDEX IX_ENCAMINHAMENTO_AGENDADA ON ENCAMINHAMENTO (CD_UNIDADE, DATA_AGENDADA);
CREATE INDEX IX_ENCAMINHAMENTO_PAC_DATA ON ENCAMINHAMENTO (NMATRICULA, DT_GUIA_ENCA);
CREATE INDEX IX_ENCAMINHAMENTO_INTERNACAO ON ENCAMINHAMENTO (ID_INTERNACAO);
-- The quota recounts: a vacancy type's month requested and scheduled, a
-- destination's scheduled month.
CREATE INDEX IX_ENCAMINHAMENTO_VAGA_DATA ON ENCAMINHAMENTO (CD_ENCA_TIPO_VAGA, DT_GUIA_ENCA);
CREATE INDEX IX_ENCAMINHAMENTO_VAGA_AGEND ON ENCAMINHAMENTO (CD_ENCA_TIPO_VAGA, DATA_AGENDADA);
CREATE INDEX IX_ENCAMINHAMENTO_DEST_AGEND ON ENCAMINHAMENTO (CD_DESTINO, DATA_AGENDADA);

-- The date an item was booked for (patient referral views).
ALTER TABLE ENCA_PROCED ADD DT_AGENDADA DATE;

-- The place where a common procedure is done.
ALTER TABLE ENCA_PROCED_COMUM ADD CONT INTEGER;

-- Referral types: the compatible specialty, regulation and module visibility,
-- the e-SUS conduct and type, the fields a guide of the type must carry and the
-- note shown in the consulting room.
ALTER TABLE TIPOENCA
  ADD CD_ESPEC               VARCHAR(3),
  ADD FLAG_MOSTRAR_REGULACAO CHAR(1),
  ADD FLG_CONDUTA_ESUS       CHAR(1),
  ADD FLG_TIPO_ESUS          VARCHAR(2),
  ADD FLG_SADT_LABO          CHAR(1),
  ADD FLG_SADT_RX            CHAR(1),
  ADD FLAG_EXIGE_PROF        CHAR(1),
  ADD FLAG_EXIGE_VAGA        CHAR(1),
  ADD FLAG_EXIGE_CID         CHAR(1),
  ADD FLAG_EXIGE_JUSTIF      CHAR(1),
  ADD FLAG_EXIGE_DESTINO     CHAR(1),
  ADD FLAG_EXIGE_CBO         CHAR(1),
  ADD FLAG_EXIGE_REFERENC    CHAR(1),
  ADD FLAG_EXIGE_ACOMP       CHAR(1),
  ADD FLAG_EXIGE_RESUMO      CHAR(1),
  ADD FLAG_EXIGE_SOLICIT     CHAR(1),
  ADD FLAG_EXIGE_QUEIXA      CHAR(1),
  ADD FLAG_EXIGE_EX_REALIZ   CHAR(1),
  ADD FLAG_EXIGE_EX_COMPL    CHAR(1),
  ADD FLAG_EXIGE_CONDUTA     CHAR(1),
  ADD FLAG_EXIGE_PROCED      CHAR(1),
  ADD ALERTA_CONSULTORIO     BLOB SUB_TYPE TEXT;

-- Statuses paint the lists in their colour; a blocking status holds the request.
ALTER TABLE ENCA_STATUS
  ADD COR_GRID     VARCHAR(20),
  ADD FLG_BLOQUEAR CHAR(1);

-- The risk a vacancy type stands for in the e-SUS record.
ALTER TABLE ENCA_TIPO_VAGA ADD FLG_RISCO_ESUS CHAR(1);

-- Destinations: postal code, telephone, establishment code and what the
-- suite's other modules keep with them.
ALTER TABLE TELEFONES_UTEIS
  ADD CEP                          VARCHAR(10),
  ADD TEL                          VARCHAR(15),
  ADD CNES                         VARCHAR(7),
  ADD FLG_LAB                      CHAR(1),
  ADD CONSORCIO_TIPO               VARCHAR(10),
  ADD FLG_MOSTRAR_RECIBO_CONSORCIO CHAR(1),
  ADD VLR_COTA_MENSAL              NUMERIC(15,2);

-- Referral models: their owner, and the items' service, place and CBO.
ALTER TABLE ENCA_MODELO ADD CD_MEDICO VARCHAR(7);
ALTER TABLE ENCA_MODELO_ITEM
  ADD CD_SERVICO INTEGER,
  ADD CONT       INTEGER,
  ADD CD_CBO     VARCHAR(6);

-- The request a billed attendance record fulfils (the referral list's join).
CREATE INDEX IX_SADT_GUIA ON SADT (ID_GUIA_ENCA);

-- Monthly quotas and vacancies, each month as the texts ANO ("YYYY") and MES ("MM").
CREATE TABLE ENCA_COTAS_UNIDADE (
  ANO          VARCHAR(4) NOT NULL,
  MES          VARCHAR(2) NOT NULL,
  CD_UNIDADE   INTEGER NOT NULL,
  QTD_ESTIMADA INTEGER,
  QTD_ABERTA   INTEGER,
  QTD_AGENDADA INTEGER,
  VLR_ESTIMADO NUMERIC(15,2),
  VLR_ABERTO   NUMERIC(15,2),
  VLR_AGENDADO NUMERIC(15,2),
  CONSTRAINT PK_ENCA_COTAS_UNIDADE PRIMARY KEY (ANO, MES, CD_UNIDADE)
);
CREATE TABLE ENCA_COTAS_VAGA (
  ANO               VARCHAR(4) NOT NULL,
  MES               VARCHAR(2) NOT NULL,
  CD_ENCA_TIPO_VAGA VARCHAR(10) NOT NULL,
  VLR_ESTIMADO      NUMERIC(15,2),
  VLR_ABERTO        NUMERIC(15,2),
  VLR_AGENDADO      NUMERIC(15,2),
  CONSTRAINT PK_ENCA_COTAS_VAGA PRIMARY KEY (ANO, MES, CD_ENCA_TIPO_VAGA)
);
CREATE TABLE ENCA_VAGAS_UNIDADE (
  ANO          VARCHAR(4) NOT NULL,
  MES          VARCHAR(2) NOT NULL,
  CD_UNIDADE   INTEGER NOT NULL,
  QTD_VAGAS    INTEGER,
  QTD_AGENDADA INTEGER,
  CONSTRAINT PK_ENCA_VAGAS_UNIDADE PRIMARY KEY (ANO, MES, CD_UNIDADE)
);
CREATE TABLE ENCA_PROCED_VAGAS (
  ANO               VARCHAR(4) NOT NULL,
  MES               VARCHAR(2) NOT NULL,
  CONT              INTEGER NOT NULL,
  CD_SERVICO        INTEGER NOT NULL,
  CD_ENCA_TIPO_VAGA VARCHAR(10) NOT NULL,
  QTD_VAGAS         INTEGER,
  QTD_AGENDADA      INTEGER,
  CD_CBO            VARCHAR(6),
  CONSTRAINT PK_ENCA_PROCED_VAGAS PRIMARY KEY (ANO, MES, CONT, CD_SERVICO, CD_ENCA_TIPO_VAGA)
);
CREATE TABLE ENCA_VAGAS (
  ANO               VARCHAR(4) NOT NULL,
  MES               VARCHAR(2) NOT NULL,
  CONT              INTEGER NOT NULL,
  CD_PROCED         VARCHAR(11) NOT NULL,
  CD_ENCA_TIPO_VAGA VARCHAR(10) NOT NULL,
  QTD_VAGAS         INTEGER,
  QTD_AGENDADA      INTEGER,
  CD_CBO            VARCHAR(6),
  CONSTRAINT PK_ENCA_VAGAS PRIMARY KEY (ANO, MES, CONT, CD_PROCED, CD_ENCA_TIPO_VAGA)
);
CREATE INDEX IX_DOCUMENTO_ANEXO_GUIA ON DOCUMENTO_ANEXO (ID_GUIA_ENCA);
