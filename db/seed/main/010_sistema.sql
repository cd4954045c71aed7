-- Demo users, grants and key counters.

-- User 1 is the administrator (no grant rows, so every action is allowed). User 2 is linked
-- to the professional 0000001. Passwords are left empty: the main module of the suite signs
-- users in.
INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, DE_CARGO, CD_MEDICO, FLG_PERFIL, PERMITE_PUBLICAR_REL, FLG_ADM_CONSORCIO,
  HORA_DE, HORA_ATE, FLG_SEG, FLG_TER, FLG_QUA, FLG_QUI, FLG_SEX, FLG_SAB, FLG_DOM)
VALUES (1, 'admin', 'ADMINISTRADOR DO SISTEMA', 'ADMINISTRADOR', NULL, 'N', 'S', 'N',
  NULL, NULL, 'S', 'S', 'S', 'S', 'S', 'S', 'S');
INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, DE_CARGO, CD_MEDICO, FLG_PERFIL, PERMITE_PUBLICAR_REL, FLG_ADM_CONSORCIO,
  CPF, HORA_DE, HORA_ATE, FLG_SEG, FLG_TER, FLG_QUA, FLG_QUI, FLG_SEX, FLG_SAB, FLG_DOM)
VALUES (2, 'marina.pereira', 'MARINA ALVES PEREIRA', 'MÉDICA CLÍNICA GERAL', '0000001', 'N', 'N', 'N',
  '494.544.373-48', '07:00', '17:00', 'S', 'S', 'S', 'S', 'S', 'N', 'N');

-- User 2 works at both units (the unit choice is offered). User 1 has none of his own
-- and so is offered every active unit.
INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (2, 1);
INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (2, 2);

-- Grants of user 2 in this module.
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'acModulo_Vel', 'VEL', 'S', 'S', 'S');
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Cad_Pacientes', 'VEL', 'S', 'S', 'N');
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Ficha_Atendimento', 'VEL', 'S', 'S', 'N');
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Recepcao', 'VEL', 'S', 'S', 'N');
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Cad_Consultorio', 'VEL', 'S', 'S', 'N');
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Pos_Consulta', 'VEL', 'S', 'S', 'N');
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Age_Agenda_Consulta', 'VEL', 'S', 'S', 'S');

-- Counters in step with the demo rows (the next user is 3, the next patient 6).
INSERT INTO PK (TABELA, ID) VALUES ('USUARIOS', 2);
INSERT INTO PK (TABELA, ID) VALUES ('CADSOCIAL', 5);
