-- Attendance counts of the statistics reports: the encounter sheets of a period
-- (absences left out), one row per combination of the columns below with the
-- number of sheets in QTD. UNIDADES is "0" for every unit or a comma list of
-- unit codes; TIPO_PACIENTE "X" every patient, "N" only those with a fixed record,
-- "S" only floating ones. A sheet without a health plan counts as plan 1 (SUS).
-- An item of the list that is no whole number stops the call with its text.
CREATE EXCEPTION E_UNIDADE_INVALIDA 'Unidade inválida na lista';

SET TERM ^ ;
CREATE OR ALTER PROCEDURE REL_ATENDIMENTOS (
  UNIDADES      VARCHAR(2000),
  DT_INICIAL    DATE,
  DT_FINAL      DATE,
  TIPO_PACIENTE CHAR(1))
RETURNS (
  DATA          DATE,
  TIPOFICHA     VARCHAR(3),
  CD_TIPO_ATEND VARCHAR(3),
  DE_TIPO_ATEND VARCHAR(60),
  MEDICO        VARCHAR(7),
  ESPEC         VARCHAR(3),
  CD_CBO        VARCHAR(6),
  MUNICIPIO     VARCHAR(7),
  CD_CONVENIO   INTEGER,
  CD_RISCO      INTEGER,
  POSCONSULTA   CHAR(1),
  QTD           INTEGER)
AS
DECLARE VARIABLE LISTA VARCHAR(2002);
DECLARE VARIABLE TODAS SMALLINT;
DECLARE VARIABLE ATEND_LIDO VARCHAR(3);
DECLARE VARIABLE ESPEC_LIDA VARCHAR(3);
DECLARE VARIABLE LIDOS SMALLINT = 0;
DECLARE VARIABLE RESTO VARCHAR(2002);
DECLARE VARIABLE ITEM VARCHAR(2000);
DECLARE VARIABLE VIRGULA INTEGER;
BEGIN
  LISTA = ',' || REPLACE(COALESCE(TRIM(:UNIDADES), '0'), ' ', '') || ',';
  TODAS = IIF(LISTA = ',0,' OR LISTA = ',,', 1, 0);
  -- Each item checked and written back as a plain number, so "01" finds unit 1 and
  -- nothing but digits reaches the match below.
  IF (TODAS = 0) THEN BEGIN
    RESTO = SUBSTRING(LISTA FROM 2);
    LISTA = ',';
    WHILE (CHAR_LENGTH(RESTO) > 0) DO BEGIN
      VIRGULA = POSITION(',' IN RESTO);
      ITEM = SUBSTRING(RESTO FROM 1 FOR VIRGULA - 1);
      RESTO = SUBSTRING(RESTO FROM VIRGULA + 1);
      IF (ITEM IS NULL OR ITEM = '' OR CHAR_LENGTH(ITEM) > 9 OR ITEM SIMILAR TO '%[^0-9]%') THEN
        EXCEPTION E_UNIDADE_INVALIDA 'Unidade inválida na lista: "' || COALESCE(ITEM, '') || '"';
      LISTA = LISTA || CAST(CAST(ITEM AS INTEGER) AS VARCHAR(10)) || ',';
    END
  END
  -- The descriptions are read per counted row, not per sheet: the sheets' own
  -- columns are all the grouping needs.
  -- Grouped by attendance type and specialty first: the rows come in that order, so
  -- each description is read once in a run.
  FOR SELECT F.CD_TIPO_ATEND, F.CD_ESPEC, F.DATA, F.CD_TIPOFICHA, F.CD_MEDICO, P.CD_MUNICIPIO,
             COALESCE(F.CD_CONVENIO, 1), F.CD_RISCO, IIF(F.POSCONSULTA = 'S', 'S', 'N'), COUNT(*)
        FROM FICHAATENDIMENTO F
        LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA
       WHERE F.DATA BETWEEN :DT_INICIAL AND :DT_FINAL
         AND F.CD_MOTIVO_FALTA IS NULL
         AND (:TODAS = 1 OR POSITION(',' || F.CD_UNIDADE || ',' IN :LISTA) > 0)
         AND (:TIPO_PACIENTE = 'X'
              OR (:TIPO_PACIENTE = 'S' AND P.FLG_FLUTUANTE = 'T')
              OR (:TIPO_PACIENTE = 'N' AND COALESCE(P.FLG_FLUTUANTE, 'F') <> 'T'))
       GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9
        INTO :CD_TIPO_ATEND, :ESPEC, :DATA, :TIPOFICHA, :MEDICO, :MUNICIPIO, :CD_CONVENIO, :CD_RISCO, :POSCONSULTA, :QTD
  DO BEGIN
    IF (LIDOS = 0 OR CD_TIPO_ATEND IS DISTINCT FROM ATEND_LIDO) THEN BEGIN
      DE_TIPO_ATEND = NULL;
      SELECT DE_TIPO_ATEND FROM TU_TIPO_ATENDIMENTO WHERE CD_TIPO_ATEND = :CD_TIPO_ATEND INTO :DE_TIPO_ATEND;
      ATEND_LIDO = CD_TIPO_ATEND;
    END
    IF (LIDOS = 0 OR ESPEC IS DISTINCT FROM ESPEC_LIDA) THEN BEGIN
      CD_CBO = NULL;
      SELECT CD_CBO FROM ESPECIALIDADES WHERE CD_ESPEC = :ESPEC INTO :CD_CBO;
      ESPEC_LIDA = ESPEC;
    END
    LIDOS = 1;
    SUSPEND;
  END
END^
SET TERM ; ^

-- Diagnosis counts of the statistics reports: the diagnoses of the encounter sheets
-- of a period (absences left out) and of the production not tied to a sheet, one
-- row per unit, diagnosis and age in whole years (the record's own, else from the
-- birth date), with the number of diagnoses in QTD.
SET TERM ^ ;
CREATE OR ALTER PROCEDURE ESTATISTICA_CID (
  DT_INICIAL DATE,
  DT_FINAL   DATE)
RETURNS (
  CD_UNIDADE INTEGER,
  CD_CID     VARCHAR(5),
  IDADE      INTEGER,
  QTD        INTEGER)
AS
BEGIN
  FOR SELECT F.CD_UNIDADE, C.CD_CID,
             COALESCE(F.IDADE, DATEDIFF(YEAR FROM CAST(P.DATANASCIMENTO AS DATE) TO F.DATA)
               - IIF(EXTRACT(MONTH FROM F.DATA) * 100 + EXTRACT(DAY FROM F.DATA)
                     < EXTRACT(MONTH FROM P.DATANASCIMENTO) * 100 + EXTRACT(DAY FROM P.DATANASCIMENTO), 1, 0)),
             COUNT(*)
        FROM FICHAATENDIMENTO F
        JOIN CIDFICHA C ON C.CD_UNIDADE = F.CD_UNIDADE AND C.NFICHA = F.NFICHA
        LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA
       WHERE F.DATA BETWEEN :DT_INICIAL AND :DT_FINAL
         AND F.CD_MOTIVO_FALTA IS NULL
       GROUP BY 1, 2, 3
        INTO :CD_UNIDADE, :CD_CID, :IDADE, :QTD
  DO SUSPEND;
  FOR SELECT R.CD_UNIDADE, R.CD_CID,
             COALESCE(R.IDADE, DATEDIFF(YEAR FROM CAST(P.DATANASCIMENTO AS DATE) TO R.DATA)
               - IIF(EXTRACT(MONTH FROM R.DATA) * 100 + EXTRACT(DAY FROM R.DATA)
                     < EXTRACT(MONTH FROM P.DATANASCIMENTO) * 100 + EXTRACT(DAY FROM P.DATANASCIMENTO), 1, 0)),
             SUM(COALESCE(R.QTD, 1))
        FROM PRODUCAO R
        LEFT JOIN CADSOCIAL P ON P.NMATRICULA = R.NMATRICULA
       WHERE R.DATA BETWEEN :DT_INICIAL AND :DT_FINAL
         AND R.NFICHA IS NULL
         AND R.CD_CID IS NOT NULL
       GROUP BY 1, 2, 3
        INTO :CD_UNIDADE, :CD_CID, :IDADE, :QTD
  DO SUSPEND;
END^
SET TERM ; ^
