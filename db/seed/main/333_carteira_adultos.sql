-- The calendar's doses of adults and older people: the dT booster every ten years
-- is due from seven years of age on, with no upper bound (the band of five to 59
-- years marked it late for everyone older); the influenza of row 7 has no band.
INSERT INTO PNI_FAIXA (CD_FAIXA, DE_FAIXA, ANOS_DE, ANOS_ATE, MESES_DE, MESES_ATE, DIAS_DE, DIAS_ATE) VALUES ('08', 'A PARTIR DE 7 ANOS', 7, 0, 0, 0, 0, 0);
UPDATE PNI_CARTEIRA_DETALHE SET CD_FAIXA = '08' WHERE CD_CARTEIRA = 16;
