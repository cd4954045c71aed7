-- Triage demo: the risk levels' active flag and e-SUS code (the sheets of the day are
-- the sheet register's: one waiting, one with its level, one absent, one concluded).
UPDATE RISCO SET FLG_ATIVO = 'S';
UPDATE RISCO SET FLG_CLASSIFICACAO_ESUS = '8' WHERE CD_RISCO IN (1, 2);
UPDATE RISCO SET FLG_CLASSIFICACAO_ESUS = '7' WHERE CD_RISCO = 3;
UPDATE RISCO SET FLG_CLASSIFICACAO_ESUS = '6' WHERE CD_RISCO = 4;
UPDATE RISCO SET FLG_CLASSIFICACAO_ESUS = '9' WHERE CD_RISCO = 5;
