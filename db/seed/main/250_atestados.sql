-- Certificates of every kind on the demo sheets, with the texts the editors write,
-- and two free models. The counters go on after the numbers used here.
INSERT INTO FICHAATENDIMENTO_ATESTADO (CD_UNIDADE, NFICHA, CD_ATESTADO, FLG_TIPO, CD_CID, HR_INICIO, HR_FIM, CD_MEDICO, DE_TEXTO)
VALUES (2, 1, 1, 'C', 'I10', '08:00', '09:10', '0000001',
  'Atesto, para os devidos fins, a pedido do interessado, que o Sr. JOÃO BATISTA DOS SANTOS portador  do CNS 822330792440268 esteve em ESF VILA NOVA no dia 10/03/2025 das 08:00 até 09:10. ');
INSERT INTO FICHAATENDIMENTO_ATESTADO (CD_UNIDADE, NFICHA, CD_ATESTADO, FLG_TIPO, CD_CID, QT_DIAS, CD_MEDICO, DE_TEXTO)
VALUES (2, 2, 2, 'A', 'Z34.9', 1, '0000001',
  'Atesto, para os devidos fins, que a Sra. FERNANDA OLIVEIRA LIMA portadora  do CNS 881718002390424 foi atendida  em ESF VILA NOVA no dia 10/03/2025 às 09:05. Em decorrência, deverá permanecer afastada  de suas atividades laborativas por um período de 1 dias a partir desta data. ');
INSERT INTO FICHAATENDIMENTO_ATESTADO (CD_UNIDADE, NFICHA, CD_ATESTADO, FLG_TIPO, CD_CID, NM_ACOMPANHANTE, CD_MEDICO, DE_TEXTO)
VALUES (2, 3, 3, 'P', 'J06.9', 'FERNANDA OLIVEIRA LIMA', '0000001',
  'Atesto, para os devidos fins, a pedido do interessado, que o Sr. LUCAS GABRIEL OLIVEIRA LIMA portador  do CNS 798682828807290 foi atendido  em ESF VILA NOVA no dia 10/03/2025 às 09:30 em companhia de FERNANDA OLIVEIRA LIMA. ');
INSERT INTO FICHAATENDIMENTO_ATESTADO (CD_UNIDADE, NFICHA, CD_ATESTADO, FLG_TIPO, CD_CID, DE_TITULO, DE_TEXTO)
VALUES (1, 1, 4, 'L', 'I10', 'DECLARAÇÃO DE ACOMPANHAMENTO',
  'Declaro que RAIMUNDO NONATO FERREIRA, CNS 792603092600267, é acompanhado em UBS CENTRO desde 10/03/2025 e faz uso contínuo de medicação anti-hipertensiva.');
INSERT INTO FICHAATENDIMENTO_ATESTADO (CD_UNIDADE, NFICHA, CD_ATESTADO, FLG_TIPO, CD_CID, HR_INICIO, HR_FIM, DE_TEXTO)
VALUES (1, 2, 5, 'C', NULL, '08:10', '08:50',
  'Atesto, para os devidos fins, a pedido do interessado, que o Sr. GERALDO PHILIPE QUEIROZ portador  do CNS 700000000000064 esteve em UBS CENTRO no dia 10/03/2025 das 08:10 até 08:50. ');
INSERT INTO PK (TABELA, ID) VALUES ('ATESTADO_FA', 5);

INSERT INTO ATESTADO_LIVRE_MODELO (CD_MODELO, DE_MODELO, DE_TITULO, TEXTO)
VALUES (1, 'DECLARAÇÃO DE ACOMPANHAMENTO', 'DECLARAÇÃO DE ACOMPANHAMENTO',
  'Declaro que [PACIENTE], CNS [CNS], é acompanhado(a) em [UNIDADE] desde [DATA] e faz uso contínuo de medicação.');
INSERT INTO ATESTADO_LIVRE_MODELO (CD_MODELO, DE_MODELO, DE_TITULO, TEXTO)
VALUES (2, 'APTIDÃO PARA ATIVIDADE FÍSICA', 'ATESTADO DE APTIDÃO FÍSICA',
  'Atesto que [PACIENTE], CNS [CNS], examinado(a) em [UNIDADE] no dia [DATA], está apto(a) para a prática de atividades físicas.');
INSERT INTO PK (TABELA, ID) VALUES ('ATESTADO_LIVRE_MODELO', 2);
