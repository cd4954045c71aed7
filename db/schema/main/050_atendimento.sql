-- Encounter sheets.

-- One attendance of one patient at one unit, numbered per unit (counter 'FA-' plus
-- the seven-digit unit code). A sheet with CD_MOTIVO_FALTA is an absence.
-- Flags 'S' yes: POSCONSULTA concluded consultation, FLG_TRIAGEM triage recorded.
CREATE TABLE FICHAATENDIMENTO (
  CD_UNIDADE            INTEGER NOT NULL,
  NFICHA                INTEGER NOT NULL,
  DATA                  DATE,
  HORA                  TIME,
  NFICHA_ANTERIOR       INTEGER,
  ORDEM_ATENDIMENTO     INTEGER,
  -- patient and kind
  NMATRICULA            INTEGER,
  IDADE                 INTEGER,
  CD_TIPOFICHA          VARCHAR(3),
  CD_TIPO_ATEND         VARCHAR(3),
  CD_CARATER_ATEND      VARCHAR(2),
  CD_CONVENIO           INTEGER,
  CD_AUTORIZACAO        VARCHAR(20),
  CD_GESTACAO           INTEGER,
  FLG_TIPO_CONSULTA     CHAR(1),
  -- people
  CD_ESPEC              VARCHAR(3),
  CD_MEDICO             VARCHAR(7),
  CD_ESPEC_TRIAGEM      VARCHAR(3),
  CD_MEDICO_TRIAGEM     VARCHAR(7),
  CD_MEDICO_POS         VARCHAR(7),
  CD_MEDICO_COMP        VARCHAR(7),
  CD_USUARIO            INTEGER,
  -- clinical texts: subjective, objective, assessment, plan
  RECEITA               BLOB SUB_TYPE TEXT,
  CONDUTA_TRIAGEM       BLOB SUB_TYPE TEXT,
  DESCEXCLI             BLOB SUB_TYPE TEXT,
  CONDUTA               BLOB SUB_TYPE TEXT,
  -- vital signs and measurements (kg, cm, mmHg, degrees Celsius, mg/dl)
  PESO                  NUMERIC(9,3),
  ESTATURA              NUMERIC(9,2),
  IMC                   NUMERIC(9,2),
  PRESSAO1              INTEGER,
  PRESSAO2              INTEGER,
  TEMPERATURA           NUMERIC(5,1),
  GLICEMIA_CAPILAR      INTEGER,
  GLICEMIA_TIPO         VARCHAR(2),
  BPM                   INTEGER,
  RPM                   INTEGER,
  PER_ENCEFALICO        NUMERIC(9,2),
  DT_ULTIMA_MENSTRUACAO DATE,
  -- classification
  CD_RISCO              INTEGER,
  CD_CIAP_S             INTEGER,
  CD_LEITO              INTEGER,
  CD_ENCAM              INTEGER,
  -- states
  FLG_TRIAGEM           CHAR(1),
  FLG_CONSULTORIO       CHAR(1),
  POSCONSULTA           CHAR(1),
  FLG_SEQUENCIA         CHAR(1),
  FLG_OBSERVACAO        CHAR(1),
  DT_ALTA               DATE,
  HR_ALTA               TIME,
  FLG_ESUS              CHAR(1),
  FLG_HIPERDIA          CHAR(1),
  IMPRESSA              CHAR(1),
  CD_MOTIVO_FALTA       INTEGER,
  -- outpatient psychosocial record (RAAS)
  FLG_RAAS              CHAR(1),
  DT_ADMISSAO_RAAS      DATE,
  DT_CONCLUSAO_RAAS     DATE,
  CD_ORIGEM_RAAS        VARCHAR(2),
  CD_DESTINO_RAAS       VARCHAR(2),
  FLG_LOCAL_RAAS        CHAR(1),
  CONSTRAINT PK_FICHAATENDIMENTO PRIMARY KEY (CD_UNIDADE, NFICHA),
  CONSTRAINT FK_FICHAATENDIMENTO_1 FOREIGN KEY (CD_UNIDADE) REFERENCES CADUNI (CD_UNIDADE)
);
CREATE INDEX IX_FICHAATENDIMENTO_NMATRICULA ON FICHAATENDIMENTO (NMATRICULA);
CREATE INDEX IX_FICHAATENDIMENTO_UNID_DATA ON FICHAATENDIMENTO (CD_UNIDADE, DATA);
CREATE INDEX IX_FICHAATENDIMENTO_ANTERIOR ON FICHAATENDIMENTO (CD_UNIDADE, NFICHA_ANTERIOR);
