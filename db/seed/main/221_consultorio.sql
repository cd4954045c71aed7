-- The consulting room and the triage queue of the demo: the triage queue lists
-- every sheet type; a generic professional of Dr. Marina's job title, whose
-- sheets any doctor of the title may take; Dr. Marina's certificate, so that her
-- room offers the signature of concluded sheets.
UPDATE TIPOFICHA SET FLG_MOSTRAR_TRIAGEM = 'S';
INSERT INTO CADMEDICO (CD_MEDICO, NOME, CARGO, FLG_TIPO, FLG_ATIVO, FLG_GENERICO)
VALUES ('0000090', 'CLÍNICO GERAL (PLANTÃO)', '001', 'M', 'S', 'S');
INSERT INTO USUARIO_CERTIFICADO (CR_ID, CR_TIPO, CD_USUARIO, CR_NOME, CR_VALIDADE)
VALUES ('MARINA-A1-2026', 'A1', 2, 'MARINA ALVES PEREIRA:49454437348', DATEADD(1 YEAR TO CURRENT_DATE));
