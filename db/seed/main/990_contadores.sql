-- Demo rows of later files take production numbers of their own; the units'
-- counters move past the highest so that entries made on the demo never collide.
MERGE INTO PK K
USING (SELECT 'PRODUCAO-' || LPAD(CD_UNIDADE, 7, '0') AS TABELA, MAX(NPRODUCAO) AS ID
       FROM PRODUCAO GROUP BY CD_UNIDADE) S
ON K.TABELA = S.TABELA
WHEN MATCHED AND K.ID < S.ID THEN UPDATE SET ID = S.ID
WHEN NOT MATCHED THEN INSERT (TABELA, ID) VALUES (S.TABELA, S.ID);
