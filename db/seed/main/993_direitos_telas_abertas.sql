-- The screens the demo's professionals open from their consultation and embracement
-- screens, each granted by its own menu action (a screen opens, from the menu or from
-- another screen, only for a user who holds its action): Dr. Marina (user 2) signs,
-- reads the patient's record and card, follows the HIPERDIA and prenatal programmes
-- and records the absence of her room's patients; the dentist (23) and the nurse (22)
-- sign their sheets, the nurse also records absences. The reception's service agenda (Age_Agenda_Exame) stays out of
-- Dr. Marina's grants.
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Monitor_Assinaturas', 'VEL', 'S', 'S', 'N');
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Cad_Pacientes_Prontuario', 'VEL', 'N', 'N', 'N');
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Carteira_Vacina', 'VEL', 'N', 'N', 'N');
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Hiperdia', 'VEL', 'S', 'S', 'N');
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_SisPreNatal', 'VEL', 'S', 'S', 'N');
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Faltas', 'VEL', 'S', 'S', 'N');
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (23, 'Ate_Monitor_Assinaturas', 'VEL', 'S', 'S', 'N');
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (23, 'Cad_Pacientes_Prontuario', 'VEL', 'N', 'N', 'N');
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (22, 'Ate_Monitor_Assinaturas', 'VEL', 'S', 'S', 'N');
INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (22, 'Ate_Faltas', 'VEL', 'S', 'S', 'N');
