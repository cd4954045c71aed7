-- The pharmacy's demo stock: units of measure, ways of application, groups,
-- prescribable medicines with balances at both units, other medicines, standard
-- posologies, and the dispensings of a demo patient (João, 1) that the prescription
-- screens show as his last withdrawal.
INSERT INTO UNIDADE (UNID1, UNIDADE) VALUES ('CP', 'COMPRIMIDO');
INSERT INTO UNIDADE (UNID1, UNIDADE) VALUES ('CAP', 'CÁPSULA');
INSERT INTO UNIDADE (UNID1, UNIDADE) VALUES ('FR', 'FRASCO');
INSERT INTO UNIDADE (UNID1, UNIDADE) VALUES ('AMP', 'AMPOLA');
INSERT INTO UNIDADE (UNID1, UNIDADE) VALUES ('TB', 'BISNAGA');
INSERT INTO UNIDADE (UNID1, UNIDADE) VALUES ('ML', 'MILILITRO');
INSERT INTO UNIDADE (UNID1, UNIDADE) VALUES ('GTS', 'GOTAS');
INSERT INTO UNIDADE (UNID1, UNIDADE) VALUES ('PCT', 'PACOTE');

INSERT INTO VIA_ADM_RNDS (CD_RNDS, DE_RNDS) VALUES ('15', 'ORAL');
INSERT INTO VIA_ADM_RNDS (CD_RNDS, DE_RNDS) VALUES ('9', 'INTRAMUSCULAR');
INSERT INTO VIA_ADM_RNDS (CD_RNDS, DE_RNDS) VALUES ('24', 'TÓPICA');
INSERT INTO VIA_ADM_RNDS (CD_RNDS, DE_RNDS) VALUES ('22', 'SUBLINGUAL');
INSERT INTO VIA_ADM_RNDS (CD_RNDS, DE_RNDS) VALUES ('8', 'INALATÓRIA');
UPDATE APLICACAO_MEDICACAO SET CD_RNDS = '15' WHERE CD_APLICACAO = 1;
UPDATE APLICACAO_MEDICACAO SET CD_RNDS = '9' WHERE CD_APLICACAO = 2;
INSERT INTO APLICACAO_MEDICACAO (CD_APLICACAO, DE_APLICACAO, CD_RNDS) VALUES (3, 'TÓPICO', '24');
INSERT INTO APLICACAO_MEDICACAO (CD_APLICACAO, DE_APLICACAO, CD_RNDS) VALUES (4, 'SUBLINGUAL', '22');
INSERT INTO APLICACAO_MEDICACAO (CD_APLICACAO, DE_APLICACAO, CD_RNDS) VALUES (5, 'INALATÓRIO', '8');

INSERT INTO CADGRUPO (GRUPO, NOME) VALUES ('001', 'MEDICAMENTOS DA FARMÁCIA BÁSICA');
INSERT INTO CADGRUPO (GRUPO, NOME) VALUES ('002', 'MATERIAIS DE ENFERMAGEM');
INSERT INTO CADSUBGRUPO (GRUPO, SUBGRUPO, NOME) VALUES ('001', '001', 'ANTI-HIPERTENSIVOS');
INSERT INTO CADSUBGRUPO (GRUPO, SUBGRUPO, NOME) VALUES ('001', '002', 'ANALGÉSICOS E ANTITÉRMICOS');
INSERT INTO CADSUBGRUPO (GRUPO, SUBGRUPO, NOME) VALUES ('001', '003', 'ANTIBIÓTICOS');
INSERT INTO CADSUBGRUPO (GRUPO, SUBGRUPO, NOME) VALUES ('001', '004', 'HIPOGLICEMIANTES');
INSERT INTO CADSUBGRUPO (GRUPO, SUBGRUPO, NOME) VALUES ('002', '001', 'CURATIVOS');
INSERT INTO CADLAB (CD_LAB, NOME) VALUES (1, 'LABORATÓRIO FARMACÊUTICO DO ESTADO');
INSERT INTO PSICOTROPICO (CD_PSICO, DE_PSICO) VALUES (1, 'LISTA C1');

UPDATE CADEST SET ID = 101, GRUPO = '001', SUBGRUPO = '002', CODIGO = '101', TIPOPRO = 'P', FLG_RECEITA = 'S',
  APDOS = 'CAIXA COM 500 COMPRIMIDOS' WHERE CADPRO = '0000101';
INSERT INTO CADEST (CADPRO, ID, GRUPO, SUBGRUPO, CODIGO, DISC1, UNID1, TIPOPRO, APDOS, FLG_ATIVO, FLG_RECEITA, FLG_DOSE_DIARIA, CD_APLICACAO, CD_LAB)
  VALUES ('001.001.001', 1001, '001', '001', '001', 'LOSARTANA POTÁSSICA 50 MG', 'CP', 'P', 'CAIXA COM 30 COMPRIMIDOS', 'T', 'S', 'S', 1, 1);
INSERT INTO CADEST (CADPRO, ID, GRUPO, SUBGRUPO, CODIGO, DISC1, UNID1, TIPOPRO, APDOS, FLG_ATIVO, FLG_RECEITA, FLG_DOSE_DIARIA, CD_APLICACAO, CD_LAB)
  VALUES ('001.001.002', 1002, '001', '001', '002', 'HIDROCLOROTIAZIDA 25 MG', 'CP', 'P', 'CAIXA COM 30 COMPRIMIDOS', 'T', 'S', 'S', 1, 1);
INSERT INTO CADEST (CADPRO, ID, GRUPO, SUBGRUPO, CODIGO, DISC1, UNID1, TIPOPRO, APDOS, FLG_ATIVO, FLG_RECEITA, FLG_DOSE_DIARIA, CD_APLICACAO, CD_LAB)
  VALUES ('001.001.003', 1003, '001', '001', '003', 'ANLODIPINO 5 MG', 'CP', 'P', 'CAIXA COM 30 COMPRIMIDOS', 'T', 'S', 'S', 1, 1);
INSERT INTO CADEST (CADPRO, ID, GRUPO, SUBGRUPO, CODIGO, DISC1, UNID1, TIPOPRO, APDOS, FLG_ATIVO, FLG_RECEITA, FLG_DOSE_DIARIA, CD_APLICACAO, CD_LAB)
  VALUES ('001.002.001', 1004, '001', '002', '001', 'PARACETAMOL 500 MG', 'CP', 'P', 'CAIXA COM 200 COMPRIMIDOS', 'T', 'S', 'N', 1, 1);
INSERT INTO CADEST (CADPRO, ID, GRUPO, SUBGRUPO, CODIGO, DISC1, UNID1, TIPOPRO, APDOS, FLG_ATIVO, FLG_RECEITA, FLG_DOSE_DIARIA, CD_APLICACAO, CD_LAB)
  VALUES ('001.002.002', 1005, '001', '002', '002', 'IBUPROFENO 600 MG', 'CP', 'P', 'CAIXA COM 20 COMPRIMIDOS', 'T', 'S', 'N', 1, 1);
INSERT INTO CADEST (CADPRO, ID, GRUPO, SUBGRUPO, CODIGO, DISC1, UNID1, TIPOPRO, APDOS, FLG_ATIVO, FLG_RECEITA, FLG_DOSE_DIARIA, CD_APLICACAO, CD_LAB)
  VALUES ('001.003.001', 1006, '001', '003', '001', 'AMOXICILINA 500 MG', 'CAP', 'P', 'CAIXA COM 21 CÁPSULAS', 'T', 'S', 'N', 1, 1);
INSERT INTO CADEST (CADPRO, ID, GRUPO, SUBGRUPO, CODIGO, DISC1, UNID1, TIPOPRO, APDOS, FLG_ATIVO, FLG_RECEITA, FLG_DOSE_DIARIA, CD_APLICACAO, CD_LAB)
  VALUES ('001.003.002', 1007, '001', '003', '002', 'CEFALEXINA 500 MG', 'CAP', 'P', 'CAIXA COM 40 CÁPSULAS', 'F', 'S', 'N', 1, 1);
INSERT INTO CADEST (CADPRO, ID, GRUPO, SUBGRUPO, CODIGO, DISC1, UNID1, TIPOPRO, APDOS, FLG_ATIVO, FLG_RECEITA, FLG_DOSE_DIARIA, CD_APLICACAO, CD_LAB)
  VALUES ('001.004.001', 1008, '001', '004', '001', 'METFORMINA 850 MG', 'CP', 'P', 'CAIXA COM 30 COMPRIMIDOS', 'T', 'S', 'S', 1, 1);
INSERT INTO CADEST (CADPRO, ID, GRUPO, SUBGRUPO, CODIGO, DISC1, UNID1, TIPOPRO, APDOS, FLG_ATIVO, FLG_RECEITA, FLG_DOSE_DIARIA, CD_APLICACAO, CD_LAB)
  VALUES ('001.004.002', 1009, '001', '004', '002', 'GLIBENCLAMIDA 5 MG', 'CP', 'P', 'CAIXA COM 30 COMPRIMIDOS', 'T', 'S', 'S', 1, 1);
INSERT INTO CADEST (CADPRO, ID, GRUPO, SUBGRUPO, CODIGO, DISC1, UNID1, TIPOPRO, APDOS, FLG_ATIVO, FLG_RECEITA, FLG_DOSE_DIARIA, CD_APLICACAO, CD_PSICO, CD_LAB)
  VALUES ('001.002.003', 1010, '001', '002', '003', 'CLONAZEPAM 2 MG', 'CP', 'P', 'CAIXA COM 30 COMPRIMIDOS', 'T', 'S', 'S', 1, 1, 1);
INSERT INTO CADEST (CADPRO, ID, GRUPO, SUBGRUPO, CODIGO, DISC1, UNID1, TIPOPRO, APDOS, FLG_ATIVO, FLG_RECEITA, FLG_DOSE_DIARIA, CD_APLICACAO)
  VALUES ('002.001.001', 2001, '002', '001', '001', 'GAZE ESTÉRIL 7,5 X 7,5 CM', 'PCT', 'M', 'PACOTE COM 10 UNIDADES', 'T', 'N', 'N', 3);
INSERT INTO CADEST_CODBAR (CADPRO, CODIGO_BARRA) VALUES ('001.001.001', '7896004700014');

INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN1, QUAN2, QUAN3, VAUN1, VATO4, VAUNVEN) VALUES (2, '0000101', 5000, 3200, 1800, 0.05, 0.05, 0.08);
INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN1, QUAN2, QUAN3, VAUN1, VATO4, VAUNVEN) VALUES (1, '001.001.001', 3000, 1200, 1800, 0.09, 0.09, 0.12);
INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN1, QUAN2, QUAN3, VAUN1, VATO4, VAUNVEN) VALUES (2, '001.001.001', 900, 540, 360, 0.09, 0.09, 0.12);
INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN1, QUAN2, QUAN3, VAUN1, VATO4, VAUNVEN) VALUES (1, '001.001.002', 2000, 900, 1100, 0.04, 0.04, 0.06);
INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN1, QUAN2, QUAN3, VAUN1, VATO4, VAUNVEN) VALUES (2, '001.001.002', 600, 600, 0, 0.04, 0.04, 0.06);
INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN1, QUAN2, QUAN3, VAUN1, VATO4, VAUNVEN) VALUES (1, '001.001.003', 1500, 700, 800, 0.07, 0.07, 0.10);
INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN1, QUAN2, QUAN3, VAUN1, VATO4, VAUNVEN) VALUES (1, '001.002.001', 8000, 5200, 2800, 0.03, 0.03, 0.05);
INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN1, QUAN2, QUAN3, VAUN1, VATO4, VAUNVEN) VALUES (2, '001.002.001', 2000, 1400, 600, 0.03, 0.03, 0.05);
INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN1, QUAN2, QUAN3, VAUN1, VATO4, VAUNVEN) VALUES (1, '001.002.002', 1000, 1000, 0, 0.11, 0.11, 0.15);
INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN1, QUAN2, QUAN3, VAUN1, VATO4, VAUNVEN) VALUES (1, '001.003.001', 2100, 1470, 630, 0.18, 0.18, 0.25);
INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN1, QUAN2, QUAN3, VAUN1, VATO4, VAUNVEN) VALUES (1, '001.004.001', 4000, 2500, 1500, 0.06, 0.06, 0.09);
INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN1, QUAN2, QUAN3, VAUN1, VATO4, VAUNVEN) VALUES (2, '001.004.001', 1200, 700, 500, 0.06, 0.06, 0.09);
INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN1, QUAN2, QUAN3, VAUN1, VATO4, VAUNVEN) VALUES (1, '001.004.002', 900, 450, 450, 0.05, 0.05, 0.07);
INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN1, QUAN2, QUAN3, VAUN1, VATO4, VAUNVEN) VALUES (1, '001.002.003', 600, 240, 360, 0.21, 0.21, 0.30);
INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN1, QUAN2, QUAN3, VAUN1, VATO4, VAUNVEN) VALUES (1, '002.001.001', 500, 120, 380, 0.90, 0.90, 1.20);

UPDATE CADEST_OUTROS SET FLG_ATIVO = 'S' WHERE CD_MEDICAMENTO = 1;
INSERT INTO CADEST_OUTROS (CD_MEDICAMENTO, DISC1, UNID1, CD_APLICACAO, FLG_ATIVO) VALUES (2, 'OMEPRAZOL 20 MG', 'CAP', 1, 'S');
INSERT INTO CADEST_OUTROS (CD_MEDICAMENTO, DISC1, UNID1, CD_APLICACAO, FLG_ATIVO) VALUES (3, 'SALBUTAMOL SPRAY 100 MCG', 'FR', 5, 'S');
INSERT INTO CADEST_OUTROS (CD_MEDICAMENTO, DISC1, UNID1, CD_APLICACAO, FLG_ATIVO) VALUES (4, 'DEXAMETASONA CREME 0,1%', 'TB', 3, 'S');
INSERT INTO CADEST_OUTROS (CD_MEDICAMENTO, DISC1, UNID1, CD_APLICACAO, FLG_ATIVO) VALUES (5, 'OMEPRAZOL 20MG CAPSULA', 'CAP', 1, 'S');
INSERT INTO CADEST_OUTROS (CD_MEDICAMENTO, DISC1, UNID1, CD_APLICACAO, FLG_ATIVO) VALUES (6, 'RANITIDINA 150 MG', 'CP', 1, 'N');
INSERT INTO CADEST_OUTROS (CD_MEDICAMENTO, DISC1, UNID1, CD_APLICACAO, FLG_ATIVO) VALUES (7, 'VITAMINA D 50.000 UI', 'CAP', 1, 'S');

-- The counter of new posologies (the register's first code is a text, '8/8').
INSERT INTO PK (TABELA, ID) VALUES ('POSOLOGIA', 6);
INSERT INTO POSOLOGIA (CD_POSOLOGIA, DE_POSOLOGIA) VALUES ('1', '1 COMPRIMIDO A CADA 8 HORAS DURANTE 7 DIA(S)');
INSERT INTO POSOLOGIA (CD_POSOLOGIA, DE_POSOLOGIA) VALUES ('2', '1 COMPRIMIDO PELA MANHÃ EM JEJUM');
INSERT INTO POSOLOGIA (CD_POSOLOGIA, DE_POSOLOGIA) VALUES ('3', '1 COMPRIMIDO 2 VEZES POR DIA');
INSERT INTO POSOLOGIA (CD_POSOLOGIA, DE_POSOLOGIA) VALUES ('4', '20 GOTAS A CADA 6 HORAS SE DOR OU FEBRE');
INSERT INTO POSOLOGIA (CD_POSOLOGIA, DE_POSOLOGIA) VALUES ('5', 'APLICAR NA REGIÃO AFETADA 2 VEZES AO DIA');
INSERT INTO POSOLOGIA (CD_POSOLOGIA, DE_POSOLOGIA) VALUES ('6', '2 JATOS A CADA 6 HORAS SE FALTA DE AR');

INSERT INTO TIPO_LANCTO_FAR (CD_TIPO_LANCTO, DE_TIPO_LANCTO, FLAG_TIPO, FLAG_PACIENTE, FLAG_ATIVO) VALUES (1, 'ENTRADA POR COMPRA', 'E', 'N', 'S');
INSERT INTO TIPO_LANCTO_FAR (CD_TIPO_LANCTO, DE_TIPO_LANCTO, FLAG_TIPO, FLAG_PACIENTE, FLAG_ATIVO) VALUES (2, 'DISPENSAÇÃO A PACIENTE', 'S', 'S', 'S');
INSERT INTO DESFOR (CODIF, NOME, TELEF, INSMF) VALUES (1, 'DISTRIBUIDORA DE MEDICAMENTOS VALE VERDE LTDA', '(038)3521-9000', '12.345.678/0001-90');

-- João's dispensings: losartan in February (60 tablets, 2 a day: enough until 31
-- March) and paracetamol in January without a daily dose.
INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, ANO, NUMERO, REQUISICAO, NMATRICULA, DATAS, HORAS, CD_TIPO_LANCTO, CD_MEDICO, CD_USUARIO)
  VALUES (1, '0000031/2025', 2025, '0000031', '0000031/2025', 1, '2025-01-15', '09:30', 2, '0000001', 2);
INSERT INTO ITENS (CD_UNIDADE, ANO, NUMERO, ITEM, CADPRO, QUAN2, QUAN_PRESCRITA, DOSE_DIARIA, POSOLOGIA)
  VALUES (1, 2025, '0000031', 1, '001.002.001', 20, 20, 0, '1 COMPRIMIDO A CADA 6 HORAS SE DOR');
INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, ANO, NUMERO, REQUISICAO, NMATRICULA, DATAS, HORAS, CD_TIPO_LANCTO, CD_MEDICO, CD_USUARIO)
  VALUES (1, '0000058/2025', 2025, '0000058', '0000058/2025', 1, '2025-01-30', '10:15', 2, '0000001', 2);
INSERT INTO ITENS (CD_UNIDADE, ANO, NUMERO, ITEM, CADPRO, QUAN2, QUAN_PRESCRITA, DOSE_DIARIA, POSOLOGIA)
  VALUES (1, 2025, '0000058', 1, '001.001.001', 60, 60, 2, '1 COMPRIMIDO A CADA 12 HORAS');
INSERT INTO ITENS (CD_UNIDADE, ANO, NUMERO, ITEM, CADPRO, QUAN2, QUAN_PRESCRITA, DOSE_DIARIA, POSOLOGIA)
  VALUES (1, 2025, '0000058', 2, '001.001.002', 30, 30, 1, '1 COMPRIMIDO PELA MANHÃ');
INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, ANO, NUMERO, REQUISICAO, CODIF, DATAE, CD_TIPO_LANCTO, CD_USUARIO)
  VALUES (1, '0000012/2025', 2025, '0000012', '0000012/2025', 1, '2025-01-06', 1, 2);
INSERT INTO ITENS (CD_UNIDADE, ANO, NUMERO, ITEM, CADPRO, QUAN1, VAUN1, VATO1, LOTE, VALIDADE)
  VALUES (1, 2025, '0000012', 1, '001.001.001', 3000, 0.09, 270, 'LS2407', '2026-07-31');
INSERT INTO LOTE (CADPRO, LOTE, VALIDADE, POSOLOGIA) VALUES ('001.001.001', 'LS2407', '2026-07-31', 'LABORATÓRIO FARMACÊUTICO DO ESTADO');
INSERT INTO LOTE_UNIDADE (CD_UNIDADE, CADPRO, LOTE, QUANTIDADE) VALUES (1, '001.001.001', 'LS2407', 1800);

-- Two print layouts of prescriptions (origin "RECEITAS"), the simple one the default:
-- the built-in design with the patient's address and the professional's signature line.
INSERT INTO RELATORIO (NOME, DESCRICAO, ORIGEM, FLG_PADRAO, LAYOUT)
  VALUES ('RECEITA_SIMPLES', 'RECEITA SIMPLES', 'RECEITAS', 'S', '{"format":"velantrio-report","version":1,"name":"repRel","title":"Receita Simples","page":{"paper":"Letter","orientation":"portrait","margins":6.35},"font":{"family":"DejaVu Sans","size":9},"pipeline":"Rel","bands":{"pageHeader":{"height":50,"items":[{"type":"text","pipeline":"Cab","field":"NOMEFANTASIA","x":0,"y":0,"width":203,"height":7,"align":"center","font":{"size":13,"bold":true}},{"type":"text","pipeline":"Cab","field":"CAB4","x":0,"y":7,"width":203,"height":5,"align":"center","font":{"size":8}},{"type":"line","x":0,"y":13,"width":203,"pen":{"width":0.4}},{"type":"label","text":"RECEITA Nº","x":0,"y":15,"width":24,"height":5,"font":{"bold":true}},{"type":"text","field":"CODIGO_RECEITA","x":24,"y":15,"width":40,"height":5},{"type":"label","text":"F.A. Nº ","x":70,"y":15,"width":16,"height":5,"font":{"bold":true}},{"type":"text","field":"NFICHA","x":86,"y":15,"width":25,"height":5},{"type":"label","text":"Data:","x":115,"y":15,"width":12,"height":5,"font":{"bold":true}},{"type":"text","field":"DATA","x":127,"y":15,"width":25,"height":5},{"type":"label","text":"Validade:","x":155,"y":15,"width":18,"height":5,"font":{"bold":true}},{"type":"text","field":"VALIDADE","x":173,"y":15,"width":30,"height":5},{"type":"label","text":"Paciente:","x":0,"y":22,"width":20,"height":5,"font":{"bold":true}},{"type":"text","field":"NOME","x":20,"y":22,"width":120,"height":5},{"type":"label","text":"Nº Matrícula:","x":145,"y":22,"width":26,"height":5,"font":{"bold":true}},{"type":"text","field":"NMATRICULA","x":171,"y":22,"width":32,"height":5},{"type":"label","text":"Médico:","x":0,"y":29,"width":20,"height":5,"font":{"bold":true}},{"type":"text","field":"CD_MEDICO","x":20,"y":29,"width":20,"height":5},{"type":"text","field":"MEDICO","x":42,"y":29,"width":110,"height":5},{"type":"text","field":"TIPCODIGO","x":155,"y":29,"width":14,"height":5},{"type":"text","field":"NUMEROCR","x":169,"y":29,"width":22,"height":5},{"type":"text","field":"UFCR","x":191,"y":29,"width":12,"height":5},{"type":"line","x":0,"y":44,"width":203,"pen":{"width":0.3}},{"type":"label","text":"Endereço:","x":0,"y":36,"width":20,"height":5,"font":{"bold":true}},{"type":"text","field":"ENDERECO","x":20,"y":36,"width":80,"height":5},{"type":"text","field":"NUMERO","x":101,"y":36,"width":14,"height":5},{"type":"text","field":"BAIRRO","x":116,"y":36,"width":45,"height":5},{"type":"text","field":"MUNICIPIO","x":162,"y":36,"width":41,"height":5}]},"detail":{"height":14,"items":[{"type":"subreport","name":"subItens","pipeline":"ItRec","x":0,"y":0,"width":203,"bands":{"title":{"height":7,"items":[{"type":"label","text":"Medicamentos","x":0,"y":0,"width":203,"height":6,"font":{"size":11,"bold":true}}]},"columnHeader":{"height":5,"items":[{"type":"label","text":"Ítem","x":0,"y":0,"width":10,"height":5,"font":{"bold":true}},{"type":"label","text":"Código","x":10,"y":0,"width":24,"height":5,"font":{"bold":true}},{"type":"label","text":"Descrição","x":34,"y":0,"width":60,"height":5,"font":{"bold":true}},{"type":"label","text":"Quantidade","x":95,"y":0,"width":24,"height":5,"align":"right","font":{"bold":true}},{"type":"label","text":"Posologia","x":124,"y":0,"width":55,"height":5,"font":{"bold":true}},{"type":"label","text":"Aplicação","x":180,"y":0,"width":23,"height":5,"font":{"bold":true}}]},"detail":{"height":5,"items":[{"type":"text","field":"CD_ITEM","x":0,"y":0,"width":10,"height":5},{"type":"text","field":"CADPRO","x":10,"y":0,"width":24,"height":5},{"type":"memo","field":"DISC1","x":34,"y":0,"width":52,"height":5,"stretch":true},{"type":"text","field":"UNID1","x":87,"y":0,"width":12,"height":5},{"type":"text","field":"QTD","x":100,"y":0,"width":19,"height":5,"align":"right"},{"type":"memo","field":"POSOLOGIA","x":124,"y":0,"width":55,"height":5,"stretch":true},{"type":"memo","field":"DE_APLICACAO","x":180,"y":0,"width":23,"height":5,"stretch":true}]}}}]},"summary":{"height":42,"items":[{"type":"label","text":"Observação:","x":0,"y":2,"width":30,"height":5,"font":{"bold":true}},{"type":"memo","field":"RECEITA","x":0,"y":7,"width":203,"height":14},{"type":"line","x":60,"y":34,"width":83,"pen":{"width":0.3}},{"type":"text","field":"MEDICO","x":60,"y":35,"width":83,"height":5,"align":"center"}]},"pageFooter":{"height":8,"items":[{"type":"line","x":0,"y":0.5,"width":203,"pen":{"width":0.3}},{"type":"system","var":"printDateTime","text":"Impresso em ","x":0,"y":2,"width":90,"height":4},{"type":"system","var":"pageNofM","x":143,"y":2,"width":60,"height":4,"align":"right"}]}}}');
INSERT INTO RELATORIO (NOME, DESCRICAO, ORIGEM, FLG_PADRAO, LAYOUT)
  VALUES ('RECEITA_CONTROLE', 'RECEITA DE CONTROLE ESPECIAL', 'RECEITAS', 'N', '{"format":"velantrio-report","version":1,"name":"repRel","title":"Receita de Controle Especial","page":{"paper":"Letter","orientation":"portrait","margins":6.35},"font":{"family":"DejaVu Sans","size":9},"pipeline":"Rel","bands":{"pageHeader":{"height":50,"items":[{"type":"text","pipeline":"Cab","field":"NOMEFANTASIA","x":0,"y":0,"width":203,"height":7,"align":"center","font":{"size":13,"bold":true}},{"type":"text","pipeline":"Cab","field":"CAB4","x":0,"y":7,"width":203,"height":5,"align":"center","font":{"size":8}},{"type":"line","x":0,"y":13,"width":203,"pen":{"width":0.4}},{"type":"label","text":"RECEITA Nº","x":0,"y":15,"width":24,"height":5,"font":{"bold":true}},{"type":"text","field":"CODIGO_RECEITA","x":24,"y":15,"width":40,"height":5},{"type":"label","text":"F.A. Nº ","x":70,"y":15,"width":16,"height":5,"font":{"bold":true}},{"type":"text","field":"NFICHA","x":86,"y":15,"width":25,"height":5},{"type":"label","text":"Data:","x":115,"y":15,"width":12,"height":5,"font":{"bold":true}},{"type":"text","field":"DATA","x":127,"y":15,"width":25,"height":5},{"type":"label","text":"Validade:","x":155,"y":15,"width":18,"height":5,"font":{"bold":true}},{"type":"text","field":"VALIDADE","x":173,"y":15,"width":30,"height":5},{"type":"label","text":"Paciente:","x":0,"y":22,"width":20,"height":5,"font":{"bold":true}},{"type":"text","field":"NOME","x":20,"y":22,"width":120,"height":5},{"type":"label","text":"Nº Matrícula:","x":145,"y":22,"width":26,"height":5,"font":{"bold":true}},{"type":"text","field":"NMATRICULA","x":171,"y":22,"width":32,"height":5},{"type":"label","text":"Médico:","x":0,"y":29,"width":20,"height":5,"font":{"bold":true}},{"type":"text","field":"CD_MEDICO","x":20,"y":29,"width":20,"height":5},{"type":"text","field":"MEDICO","x":42,"y":29,"width":110,"height":5},{"type":"text","field":"TIPCODIGO","x":155,"y":29,"width":14,"height":5},{"type":"text","field":"NUMEROCR","x":169,"y":29,"width":22,"height":5},{"type":"text","field":"UFCR","x":191,"y":29,"width":12,"height":5},{"type":"line","x":0,"y":44,"width":203,"pen":{"width":0.3}},{"type":"label","text":"Endereço:","x":0,"y":36,"width":20,"height":5,"font":{"bold":true}},{"type":"text","field":"ENDERECO","x":20,"y":36,"width":80,"height":5},{"type":"text","field":"NUMERO","x":101,"y":36,"width":14,"height":5},{"type":"text","field":"BAIRRO","x":116,"y":36,"width":45,"height":5},{"type":"text","field":"MUNICIPIO","x":162,"y":36,"width":41,"height":5},{"type":"label","text":"RECEITA DE CONTROLE ESPECIAL","x":0,"y":0,"width":60,"height":5,"font":{"size":8,"bold":true}}]},"detail":{"height":14,"items":[{"type":"subreport","name":"subItens","pipeline":"ItRec","x":0,"y":0,"width":203,"bands":{"title":{"height":7,"items":[{"type":"label","text":"Medicamentos","x":0,"y":0,"width":203,"height":6,"font":{"size":11,"bold":true}}]},"columnHeader":{"height":5,"items":[{"type":"label","text":"Ítem","x":0,"y":0,"width":10,"height":5,"font":{"bold":true}},{"type":"label","text":"Código","x":10,"y":0,"width":24,"height":5,"font":{"bold":true}},{"type":"label","text":"Descrição","x":34,"y":0,"width":60,"height":5,"font":{"bold":true}},{"type":"label","text":"Quantidade","x":95,"y":0,"width":24,"height":5,"align":"right","font":{"bold":true}},{"type":"label","text":"Posologia","x":124,"y":0,"width":55,"height":5,"font":{"bold":true}},{"type":"label","text":"Aplicação","x":180,"y":0,"width":23,"height":5,"font":{"bold":true}}]},"detail":{"height":5,"items":[{"type":"text","field":"CD_ITEM","x":0,"y":0,"width":10,"height":5},{"type":"text","field":"CADPRO","x":10,"y":0,"width":24,"height":5},{"type":"memo","field":"DISC1","x":34,"y":0,"width":52,"height":5,"stretch":true},{"type":"text","field":"UNID1","x":87,"y":0,"width":12,"height":5},{"type":"text","field":"QTD","x":100,"y":0,"width":19,"height":5,"align":"right"},{"type":"memo","field":"POSOLOGIA","x":124,"y":0,"width":55,"height":5,"stretch":true},{"type":"memo","field":"DE_APLICACAO","x":180,"y":0,"width":23,"height":5,"stretch":true}]}}}]},"summary":{"height":42,"items":[{"type":"label","text":"Observação:","x":0,"y":2,"width":30,"height":5,"font":{"bold":true}},{"type":"memo","field":"RECEITA","x":0,"y":7,"width":203,"height":14},{"type":"line","x":60,"y":34,"width":83,"pen":{"width":0.3}},{"type":"text","field":"MEDICO","x":60,"y":35,"width":83,"height":5,"align":"center"}]},"pageFooter":{"height":8,"items":[{"type":"line","x":0,"y":0.5,"width":203,"pen":{"width":0.3}},{"type":"system","var":"printDateTime","text":"Impresso em ","x":0,"y":2,"width":90,"height":4},{"type":"system","var":"pageNofM","x":143,"y":2,"width":60,"height":4,"align":"right"}]}}}');

-- Prescription models: Dr.ª Marina's own and a public one.
INSERT INTO RECEITA_MODELO (CD_RECEITA_MODELO, DE_RECEITA_MODELO, CD_MEDICO, OBSERVACAO)
  VALUES (1, 'HIPERTENSÃO - MANUTENÇÃO', '0000001', 'Medir a pressão semanalmente. Retorno em 30 dias.');
INSERT INTO RECEITA_MODELO_ITEM (CD_RECEITA_MODELO, CD_ITEM, CADPRO, QTD, POSOLOGIA, CD_APLICACAO)
  VALUES (1, 1, '001.001.001', 60, '1 COMPRIMIDO A CADA 12 HORAS', 1);
INSERT INTO RECEITA_MODELO_ITEM (CD_RECEITA_MODELO, CD_ITEM, CADPRO, QTD, POSOLOGIA, CD_APLICACAO)
  VALUES (1, 2, '001.001.002', 30, '1 COMPRIMIDO PELA MANHÃ', 1);
INSERT INTO RECEITA_MODELO (CD_RECEITA_MODELO, DE_RECEITA_MODELO, CD_MEDICO, OBSERVACAO)
  VALUES (2, 'DIABETES TIPO 2 - INÍCIO', NULL, 'Dieta e caminhada diária.');
INSERT INTO RECEITA_MODELO_ITEM (CD_RECEITA_MODELO, CD_ITEM, CADPRO, QTD, POSOLOGIA, CD_APLICACAO)
  VALUES (2, 1, '001.004.001', 60, '1 COMPRIMIDO APÓS O ALMOÇO E O JANTAR', 1);
INSERT INTO PK (TABELA, ID) VALUES ('RECEITA_MODELO', 2);

-- João's continuous use (beside the seeded dipyrone) and his prescription of the
-- family-health unit's sheet of 10 March 2025.
INSERT INTO CADSOCIAL_CONTINUO (NMATRICULA, CD_ITEM, CADPRO, DOSE_DIARIA, DOSE_RECEITA, POSOLOGIA)
  VALUES (1, '001001001', '001.001.001', 2, 60, '1 COMPRIMIDO A CADA 12 HORAS');
INSERT INTO CADSOCIAL_CONTINUO (NMATRICULA, CD_ITEM, CADPRO, DOSE_DIARIA, DOSE_RECEITA, POSOLOGIA)
  VALUES (1, '001001002', '001.001.002', 1, 30, '1 COMPRIMIDO PELA MANHÃ');
INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, NMATRICULA, DT_RECEITA, VALIDADE, LAYOUT, RECEITA)
  VALUES (2, 2025, 1, 1, 1, '2025-03-10', '2025-04-09', 'RECEITA_SIMPLES', 'Medir a pressão semanalmente.');
INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, CD_AGRUP, CADPRO, QTD, POSOLOGIA, CD_APLICACAO,
  FLG_CONTINUO, DOSE, FLG_FREQUENCIA, FLG_INTERVALO, TRATAMENTO, FLG_TRATAMENTO)
  VALUES (2, 2025, 1, 1, 1, '001.001.001', 60, '1 comprimido a cada 12 horas durante 30 dia(s)', 1, 'S', '1', 'I', '12', 30, 'D');
INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, CD_AGRUP, CD_MEDICAMENTO, QTD, POSOLOGIA, CD_APLICACAO)
  VALUES (2, 2025, 1, 2, 2, 2, 30, '1 CÁPSULA EM JEJUM', 1);
INSERT INTO PK (TABELA, ID) VALUES ('RECEITA-0000002-2025', 1);
INSERT INTO PK (TABELA, ID) VALUES ('RECEITA-0000001-2025', 1);
