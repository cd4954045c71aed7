-- e-SUS registration statistics: the demo territory already answers every question
-- (with stored values outside the lists, such as the work situation "Empregado" and
-- the gender "Homem Cisgênero", which print empty), and micro-area 01 of ESF VILA
-- NOVA has two postings (Dr. Marina's and the agent Carlos Eduardo's), so that the
-- grouped print counts its people once per professional and the plain one once.
-- Three registrations of micro-area 01 take the yes-flags no other demo row answers
-- ('S' and 'T' both yes), the orientation "Gay" and a listed gender, and their
-- household keeps another animal and its refuse "Coleto".
UPDATE CADSOCIAL SET AVC = 'S', INFARTADO = 'S', ESUS_CARD_INSUF = 'S', ESUS_RENA_INSUF = 'S', ESUS_RESP_ENF = 'S',
  ESUS_INTERNA_ANO = 'T', ESUS_DOMICILIADO = 'S', DEF_AUDITIVA = 'S', ESUS_ORIENTACAO_SEXUAL = 'Gay'
WHERE NMATRICULA = 125;
UPDATE CADSOCIAL SET ESUS_CARD_OUTR = 'S', ESUS_RENA_OUTR = 'S', ESUS_RESP_OUTR = 'S', HANSENIASE = 'T',
  TUBERCULOSE = 'S', ESUS_CANCER = 'S', SMENTAL = 'S', ESUS_GENERO = 'Não quis informar'
WHERE NMATRICULA = 133;
UPDATE CADSOCIAL SET DEF_OUTRA = 'S', ESUS_PLANO_PRIVADO = 'T', ESUS_OUTRA_PRATICA = 'S', ESUS_GENERO = 'Mulher Transexual'
WHERE NMATRICULA = 138;
UPDATE DOMICILIO SET FLG_OUTRO_ANIMAL = 'S', FLG_GATO = 'T', TP_LIXO = 'Coleto'
WHERE SEGMENTO = '01' AND AREA = '0001' AND MICROAREA = '01' AND FAMILIA = '0042';
