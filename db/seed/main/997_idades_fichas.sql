-- A sheet keeps the patient's age on its date, as the screen that opens it writes it.
-- The demo's sheets are dated from the day the demo is made and its patients' births
-- are fixed: the ages are worked out here, after every script that writes sheets.
UPDATE FICHAATENDIMENTO F SET IDADE = (
  SELECT EXTRACT(YEAR FROM F.DATA) - EXTRACT(YEAR FROM P.DATANASCIMENTO)
         - IIF(EXTRACT(MONTH FROM F.DATA) * 100 + EXTRACT(DAY FROM F.DATA)
               < EXTRACT(MONTH FROM P.DATANASCIMENTO) * 100 + EXTRACT(DAY FROM P.DATANASCIMENTO), 1, 0)
  FROM CADSOCIAL P WHERE P.NMATRICULA = F.NMATRICULA)
WHERE F.DATA IS NOT NULL AND EXISTS (SELECT 1 FROM CADSOCIAL P WHERE P.NMATRICULA = F.NMATRICULA
                                       AND P.DATANASCIMENTO IS NOT NULL AND P.DATANASCIMENTO <= F.DATA);
