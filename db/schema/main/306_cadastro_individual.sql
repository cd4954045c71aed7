-- The answers of the individual registration sheet that CADSOCIAL did not hold yet,
-- and the stamp of the patient's last export. Check boxes hold one letter ('S'/'N'),
-- plain lists the text of the answer, coded lists their code.
ALTER TABLE CADSOCIAL
  ADD ESUS_PARENTESCO        VARCHAR(30),
  ADD ESUS_QUEM_CUIDA        VARCHAR(30),
  ADD ESUS_CURANDEIRO        CHAR(1),
  ADD ESUS_GRUPO             CHAR(1),
  ADD ESUS_PLANO_PRIVADO     CHAR(1),
  ADD ESUS_ORIENTACAO_SEXUAL VARCHAR(30),
  ADD ESUS_GENERO            VARCHAR(30),
  ADD ESUS_RIA_FIM_ALIM      CHAR(1),
  ADD ESUS_RIA_FIM_DINH      CHAR(1),
  ADD ESUS_MATERNIDADE       VARCHAR(100),
  ADD ESUS_CONSIDERA_PESO    VARCHAR(20),
  ADD ESUS_CARD_INSUF        CHAR(1),
  ADD ESUS_CARD_OUTR         CHAR(1),
  ADD ESUS_CARD_NS           CHAR(1),
  ADD ESUS_RENA_INSUF        CHAR(1),
  ADD ESUS_RENA_OUTR         CHAR(1),
  ADD ESUS_RENA_NS           CHAR(1),
  ADD ESUS_ASMA              CHAR(1),
  ADD ESUS_RESP_ENF          CHAR(1),
  ADD ESUS_RESP_OUTR         CHAR(1),
  ADD ESUS_RESP_NS           CHAR(1),
  ADD ESUS_INTERNA_ANO       CHAR(1),
  ADD ESUS_CAUSA_INTERNA     VARCHAR(100),
  ADD ESUS_PLANTAS           CHAR(1),
  ADD ESUS_QUAL_PLANTA       VARCHAR(100),
  ADD ESUS_OUTRA_PRATICA     CHAR(1),
  ADD ESUS_CONDICAO1         VARCHAR(100),
  ADD ESUS_CONDICAO2         VARCHAR(100),
  ADD ESUS_CONDICAO3         VARCHAR(100),
  ADD ESUS_TEMPO_RUA         VARCHAR(20),
  ADD ESUS_BENEFICIO_RUA     CHAR(1),
  ADD ESUS_INSTITUICAO_RUA   VARCHAR(100),
  ADD ESUS_PARENTESCO_RUA    VARCHAR(100),
  ADD ESUS_REF_FAM_RUA       CHAR(1),
  ADD ESUS_FREQ_ALIM_RUA     VARCHAR(2),
  ADD ESUS_ALIM_REST_POP     CHAR(1),
  ADD ESUS_ALIM_GRUP_REL     CHAR(1),
  ADD ESUS_ALIM_DOA_REST     CHAR(1),
  ADD ESUS_ALIM_DOA_POP      CHAR(1),
  ADD ESUS_ALIM_OUTRO        CHAR(1),
  ADD ESUS_RUA_BANHO         CHAR(1),
  ADD ESUS_RUA_SANITARIO     CHAR(1),
  ADD ESUS_RUA_HIG_BUCAL     CHAR(1),
  ADD ESUS_RUA_HIG_OUTRO     CHAR(1),
  ADD ESUS_DT_ENVIO          DATE,
  ADD ESUS_HR_ENVIO          TIME;
-- The exit of a patient who moved or died, once that export sent it: his situation
-- and the territory he left, as ESUS_SITUACAO|SEGMENTO_EXC|AREA_EXC|MICROAREA_EXC|
-- FAMILIA_EXC; emptied when a registration of his is sent again.
ALTER TABLE CADSOCIAL ADD ESUS_SAIDA_ENVIADA VARCHAR(20);

-- The occupation searches offer only active occupations ("FLG_ATIVO <> 'F'"); every
-- code is active until it is marked otherwise.
ALTER TABLE TU_CBO ADD FLG_ATIVO CHAR(1) DEFAULT 'T';
