-- The e-SUS return of the family-health unit's last batch: db/seed/arquivos/
-- retorno_esus_vila_nova.csv, uploaded on the export hub's inconsistency tab, rejects
-- the diabetes sheet 2344 and the collective evaluation (activity 4), accepts the
-- prenatal sheet 2341 and reports it once more as a duplicate. The activity went in
-- that batch two days ago.
UPDATE COLETIVA SET DATA_ENVIO = CURRENT_DATE - 2, HORA_ENVIO = '17:40'
WHERE CD_UNIDADE = 2 AND NCOLETIVA = 4;

-- The return names the batches 26 and 27: the next export is batch 28.
UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('ESUS_LOTE', 27) MATCHING (TABELA);
