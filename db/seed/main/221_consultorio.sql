-- The consulting room and the triage queue of the demo: the triage queue lists
-- every sheet type; the administrator works as Dr. Marina, so that the side
-- menu's "Consultório" opens her room; a generic professional of her job title
-- whose sheets any doctor of the title may take; a nurse user; Dr. Marina's
-- certificate and today's concluded sheet 9 signed.
UPDATE TIPOFICHA SET FLG_MOSTRAR_TRIAGEM = 'S';
UPDATE USUARIOS SET CD_MEDICO = '0000001' WHERE CODIGO = 1;
INSERT INTO CADMEDICO (CD_MEDICO, NOME, CARGO, FLG_TIPO, FLG_ATIVO, FLG_GENERICO)
VALUES ('0000090', 'CLÍNICO GERAL (PLANTÃO)', '001', 'M', 'S', 'S');
INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, DE_CARGO, CD_MEDICO, FLG_PERFIL, PERMITE_PUBLICAR_REL, FLG_ADM_CONSORCIO,
  HORA_DE, HORA_ATE, FLG_SEG, FLG_TER, FLG_QUA, FLG_QUI, FLG_SEX, FLG_SAB, FLG_DOM)
VALUES (3, 'jose.nunes', 'JOSÉ ROBERTO NUNES', 'ENFERMEIRO', '0000002', 'N', 'N', 'N',
  '07:00', '19:00', 'S', 'S', 'S', 'S', 'S', 'N', 'N');
INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (3, 1);
INSERT INTO USUARIO_CERTIFICADO (CR_ID, CR_TIPO, CD_USUARIO, CR_NOME, CR_VALIDADE)
VALUES ('MARINA-A1-2026', 'A1', 2, 'MARINA ALVES PEREIRA:49454437348', DATEADD(1 YEAR TO CURRENT_DATE));
INSERT INTO FICHAATENDIMENTO_PDF (CD_UNIDADE, NFICHA, CD_USUARIO, DATA, CD_PROTOCOLO)
VALUES (1, 9, 2, CURRENT_DATE, 'PROT-2026-000009');
