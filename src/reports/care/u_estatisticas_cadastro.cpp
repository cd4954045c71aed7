/*
 * Builds the SQL text of the registration statistics from two tables, one of answer questions and
 * one of yes-flags, each entry marked as individual or household. SqlRegistrosCadastroESUS picks
 * the entries of one kind, turns each into a numbered column, gathers the joins they need, and
 * puts the shared leading columns before them and the FROM and WHERE after them. An entry's
 * position among those of its kind is its column number, so a reader of the result must walk the
 * same filtered lists in the same order. Nothing here runs a query or keeps state: the functions
 * return text or pointers into the tables.
 */
#include "reports/care/u_estatisticas_cadastro.h"

#include "reports/framework/u_condicoes_rel.h"

namespace vel {

namespace {

using R = TRespostaCadastroESUS;
// Must stay equal to the literal written inside the COALESCE expressions of kPerguntas: the
// looked-up questions spell it there and the others take it from here, and a different spelling
// would split one answer in two.
constexpr std::string_view kNaoInformado = "NAO INFORMADO";

// In these tables the left text is compared with the column as it is written, accents included,
// and the right text is what gets printed. Changing a left text makes registrations that store it
// fall through to an empty answer.
constexpr R kSexo[] = {{"M", "MASCULINO"}, {"F", "FEMININO"}};
constexpr R kSimNao[] = {{"S", "SIM"}, {"N", "NAO"}};
constexpr R kNacionalidade[] = {{"1", "BRASILEIRO"}, {"2", "NATURALIZADO"}, {"3", "ESTRANGEIRO"}};
constexpr R kParentesco[] = {{"Conjuge/Companheiro", "CONJUGE/COMPANHEIRO(A)"},
                             {"Filho(a)", "FILHO(A)"},
                             {"Enteado(a)", "ENTEADO(A)"},
                             {"Neto(a), Bisneto(a)", "NETO(A)/BISNETO(A)"},
                             {"Pai/Mãe", "PAI/MAE"},
                             {"Sogro(a)", "SOGRO(A)"},
                             {"Irmão/Irmã", "IRMAO/IRMA"},
                             {"Genro/Nora", "GENRO/NORA"},
                             {"Outro Parente", "OUTRO PARENTE"},
                             {"Não Parente", "NAO PARENTE"}};
constexpr R kMercado[] = {{"Empregador", "EMPREGADOR"},
                          {"Assalariado com carteira", "ASSALARIADO COM CARTEIRA"},
                          {"Assalariado sem carteira", "ASSALARIADO SEM CARTEIRA"},
                          {"Autônomo com previdência", "AUTONOMO COM PREVIDENCIA"},
                          {"Autônomo sem previdência", "AUTONOMO SEM PREVIDENCIA"},
                          {"Aposentado/Pensionista", "APOSENTADO/PENSIONISTA"},
                          {"Desempregado", "DESEMPREGADO"},
                          {"Não trabalha", "NAO TRABALHA"},
                          {"Servidor público/militar", "SERVIDOR PUBLICO/MILITAR"},
                          {"Outro", "OUTRO"}};
constexpr R kQuemCuida[] = {{"Adulto Responsável", "ADULTO RESPONSAVEL"},
                            {"Outra(s) Criança(s)", "OUTRA(S) CRIANCA(S)"},
                            {"Adolescente", "ADOLESCENTE"},
                            {"Sozinha", "SOZINHA"},
                            {"Creche", "CRECHE"},
                            {"Outro", "OUTRO"}};
// Two stored values may share one printed answer: "Homossexual" and "Gay" both give HOMOSSEXUAL,
// so they are counted together once rows are grouped by the answer.
constexpr R kOrientacao[] = {{"Não quis informar", "NAO QUIS INFORMAR"},
                             {"Heterossexual", "HETEROSSEXUAL"},
                             {"Homossexual", "HOMOSSEXUAL"},
                             {"Gay", "HOMOSSEXUAL"},
                             {"Bissexual", "BISSEXUAL"},
                             {"Outro", "OUTRO"}};
constexpr R kGenero[] = {{"Não quis informar", "NAO QUIS INFORMAR"},
                         {"Homem Transexual", "HOMEM TRANSEXUAL"},
                         {"Mulher Transexual", "MULHER TRANSEXUAL"},
                         {"Travesti", "TRAVESTI"},
                         {"Outro", "OUTRO"}};
// A stored 'S' prints the same text that RespostaCadastroESUS gives for null, so both end up under
// one answer.
constexpr R kSaida[] = {{"M", "MUDANCA DE TERRITORIO"}, {"O", "OBITO"}, {"S", "NAO INFORMADO"}};

constexpr R kImovel[] = {{"Domicílio", "DOMICILIO"},
                         {"Comércio", "COMERCIO"},
                         {"Terreno baldio", "TERRENO BALDIO"},
                         {"Ponto estratégico", "PONTO ESTRATEGICO"},
                         {"Escola", "ESCOLA"},
                         {"Creche", "CRECHE"},
                         {"Abrigo", "ABRIGO"},
                         {"Instituição de longa permanência para idosos", "INSTITUICAO PARA IDOSOS"},
                         {"Unidade prisional", "UNIDADE PRISIONAL"},
                         {"Unidade de medida sócio educativa", "UNIDADE SOCIO EDUCATIVA"},
                         {"Delegacia", "DELEGACIA"},
                         {"Estabelecimento religioso", "ESTABELECIMENTO RELIGIOSO"},
                         {"Outros", "OUTROS"}};
// Codes of an integer column: the question that uses this table sets Numerica, so 75 goes into the
// SQL without quotes. The same holds for kLocalizacao.
constexpr R kMoradia[] = {{"75", "PROPRIO"}, {"76", "FINANCIADO"}, {"77", "ALUGADO"},         {"78", "ARRENDADO"},
                          {"79", "CEDIDO"},  {"80", "INVASAO"},    {"81", "SITUACAO DE RUA"}, {"82", "OUTRA"}};
constexpr R kLocalizacao[] = {{"83", "URBANA"}, {"84", "RURAL"}};
constexpr R kDomicilio[] = {{"Casa", "CASA"}, {"Apartamento", "APARTAMENTO"}, {"Cômodo", "COMODO"}, {"Outro", "OUTRO"}};
constexpr R kPosse[] = {{"Proprietário", "PROPRIETARIO"},     {"Parceiro/Meeiro", "PARCEIRO/MEEIRO"},
                        {"Assentado", "ASSENTADO"},           {"Posseiro", "POSSEIRO"},
                        {"Arrendatário", "ARRENDATARIO"},     {"Comodatário", "COMODATARIO"},
                        {"Banco da Terra", "BANCO DA TERRA"}, {"Não se aplica", "NAO SE APLICA"}};
constexpr R kAcesso[] = {{"Asfalto", "ASFALTO"}, {"Chão Batido", "CHAO BATIDO"}, {"Fluvial", "FLUVIAL"}, {"Outro", "OUTRO"}};
// This column is matched against the words "Sim" and "Não", not the letters 'S' and 'N', so
// kSimNao cannot serve it.
constexpr R kEnergia[] = {{"Sim", "SIM"}, {"Não", "NAO"}};
constexpr R kConstrucao[] = {{"Alvenaria Revestida", "ALVENARIA REVESTIDA"},
                             {"Tijolo / alvenaria", "ALVENARIA NAO REVESTIDA"},
                             {"Taipa revestida", "TAIPA REVESTIDA"},
                             {"Taipa não revestida", "TAIPA NAO REVESTIDA"},
                             {"Madeira", "MADEIRA"},
                             {"Material aproveitado", "MATERIAL APROVEITADO"},
                             {"Palha", "PALHA"},
                             {"Outros", "OUTROS"}};
constexpr R kAgua[] = {{"Rede pública", "REDE PUBLICA"},
                       {"Poço ou nascente", "POCO/NASCENTE"},
                       {"Cisterna", "CISTERNA"},
                       {"Carro pipa", "CARRO PIPA"},
                       {"Outros", "OUTROS"}};
constexpr R kTratamento[] = {{"Filtração", "FILTRACAO"},
                             {"Fervura", "FERVURA"},
                             {"Cloração", "CLORACAO"},
                             {"Mineral", "MINERAL"},
                             {"Sem tratamento", "SEM TRATAMENTO"}};
constexpr R kEscoamento[] = {{"Rede pública", "REDE PUBLICA"}, {"Fossa séptica", "FOSSA SEPTICA"},
                             {"Fossa", "FOSSA RUDIMENTAR"},    {"Direto rio, lago ou mar", "DIRETO RIO/LAGO/MAR"},
                             {"Céu aberto", "SEM CEU ABERTO"}, {"Outra forma", "OUTRA FORMA"}};
// "Coletado" and "Coleto" are both accepted as stored spellings and lead to the single answer
// COLETADO.
constexpr R kLixo[] = {{"Coletado", "COLETADO"},
                       {"Coleto", "COLETADO"},
                       {"Queimado/enterrado", "QUEIMADO/ENTERRADO"},
                       {"Céu aberto", "CEU ABERTO"},
                       {"Outro", "OUTRO"}};
// These codes are text although some look like numbers: the comparison is with '001', quoted, so
// the leading zeros count and Numerica must stay false for this question.
constexpr R kRenda[] = {{"1/4", "1/4 DO SALARIO MINIMO"}, {"1/2", "1/2 DO SALARIO MINIMO"}, {"001", "1 SALARIO MINIMO"},
                        {"002", "2 SALARIOS MINIMOS"},    {"004", "4 SALARIOS MINIMOS"},    {"A04", "ACIMA DE 4 SALARIOS"}};

using TV = TVazioCadastroESUS;

// Entries are filled by position, so a looked-up question has to spell out the empty table,
// TV::NuloOuVazio and false just to reach its expression and join; those three are not read once
// an expression is present. Order matters too: among the individual questions Sexo is R0 and
// Raca/Cor R2, while Tipo de Imovel starts again at R0 for households. Inserting an entry in the
// middle renumbers those of its kind that follow. The joins of one kind land in the same FROM, so
// their aliases must differ from each other and from P, UP, UPE, U and M.
const TPerguntaCadastroESUS kPerguntas[] = {
    {false, "Sexo", "SEXO", kSexo},
    {false, "Responsavel Familiar", "ESUS_RESP_FAMILIA", kSimNao},
    {false,
     "Raca/Cor",
     "CD_RACA",
     {},
     TV::NuloOuVazio,
     false,
     "COALESCE(R.RACA, 'NAO INFORMADO')",
     "LEFT JOIN RACA R ON R.CD_RACA = P.CD_RACA "},
    {false,
     "Etnia",
     "CD_ETNIA",
     {},
     TV::NuloOuVazio,
     false,
     "COALESCE(ET.DE_ETNIA, 'NAO INFORMADO')",
     "LEFT JOIN ETNIAS_INDIGENAS ET ON ET.CD_ETNIA = P.CD_ETNIA "},
    {false, "Nacionalidade", "FLG_NACIONALIDADE", kNacionalidade},
    {false, "Parentesco com o Responsavel", "ESUS_PARENTESCO", kParentesco},
    {false,
     "Ocupacao",
     "CD_CBO_PROFISSAO",
     {},
     TV::NuloOuVazio,
     false,
     "COALESCE(CP.DE_CBO, 'NAO INFORMADO')",
     "LEFT JOIN TU_CBO CP ON CP.CD_CBO = P.CD_CBO_PROFISSAO "},
    {false,
     "Escolaridade",
     "ESCOLARIDADE",
     {},
     TV::NuloOuVazio,
     false,
     "COALESCE(TE.DE_TIPOESC, 'NAO INFORMADO')",
     "LEFT JOIN TIPOESCOLARIDADE TE ON TE.CD_TIPOESC = P.ESCOLARIDADE "},
    {false, "Situacao Mercado de Trabalho", "SITUACAO_MERCADO", kMercado},
    {false, "Se crianca, com quem fica?", "ESUS_QUEM_CUIDA", kQuemCuida},
    {false, "Orientacao Sexual", "ESUS_ORIENTACAO_SEXUAL", kOrientacao},
    {false, "Identidade de Genero", "ESUS_GENERO", kGenero, TV::SoNulo},
    {false, "Saida do Cadastro", "ESUS_SITUACAO", kSaida, TV::SoNulo},
    {true, "Tipo de Imovel", "TP_IMOVEL", kImovel},
    {true, "Situacao Moradia/Posse", "ST_MORADIA", kMoradia, TV::SoNulo, true},
    {true, "Localizacao", "TP_LOCALIZACAO", kLocalizacao, TV::SoNulo, true},
    {true, "Tipo de Domicilio", "TP_DOMICILIO", kDomicilio},
    {true, "Condicoes Posse/Uso da Terra", "TP_POSSE_TERRA", kPosse},
    {true, "Tipo de Acesso", "TP_ACESSO", kAcesso},
    {true, "Possui Energia Eletrica?", "TP_ENERGIA", kEnergia},
    {true, "Tipo de Construcao", "TP_CONSTRUCAO", kConstrucao},
    {true, "Abastecimento de Agua", "TP_AGUA_ABASTECIMENTO", kAgua},
    {true, "Tratamento da Agua", "TP_AGUA_TRATAMENTO", kTratamento},
    {true, "Escoamento Sanitario", "TP_ESCOAMENTO", kEscoamento},
    {true, "Destino do Lixo", "TP_LIXO", kLixo},
    {true, "Renda Familiar", "FLG_RENDA", kRenda},
};

// Several entries may share a question: a person with DEF_VISUAL and DEF_FISICA both set answers
// "Deficiencias" twice, so the answers of such a question can add up to more than the people.
// Order gives the column number: DEF_AUDITIVA is F0 and ESUS_CURANDEIRO F5 for individuals, and
// FLG_GATO is F0 again for households.
constexpr TFlagCadastroESUS kFlags[] = {
    {false, "Deficiencias", "DEF_AUDITIVA", "AUDITIVA"},
    {false, "Deficiencias", "DEF_VISUAL", "VISUAL"},
    {false, "Deficiencias", "DEF_MENTAL", "INTELECTUAL/COGNITIVA"},
    {false, "Deficiencias", "DEF_FISICA", "FISICA"},
    {false, "Deficiencias", "DEF_OUTRA", "OUTRA"},
    {false, "Frequenta Tradicional?", "ESUS_CURANDEIRO", "SIM"},
    {false, "Participa Grupo Comunitario?", "ESUS_GRUPO", "SIM"},
    {false, "Possui Plano Saude Privado?", "ESUS_PLANO_PRIVADO", "SIM"},
    {false, "Frequenta Escola?", "FREQESCOLA", "SIM"},
    {false, "Condicoes de Saude", "GESTANTE", "ESTA GESTANTE"},
    {false, "Condicoes de Saude", "FUMANTE", "ESTA FUMANTE"},
    {false, "Condicoes de Saude", "FLG_ALCOOLISMO", "FAZ USO DE ALCOOL"},
    {false, "Condicoes de Saude", "FLG_DEP_QUIMICO", "FAZ USO DE DROGAS"},
    {false, "Condicoes de Saude", "HIPERTENSO", "HIPERTENSO"},
    {false, "Condicoes de Saude", "INSULINA", "DIABETICO (TIPO I)"},
    {false, "Condicoes de Saude", "DIABETICO", "DIABETICO (TIPO II)"},
    {false, "Condicoes de Saude", "AVC", "TEVE AVC/DERRAME"},
    {false, "Condicoes de Saude", "INFARTADO", "TEVE INFARTO"},
    {false, "Condicoes de Saude", "ESUS_CARD_INSUF", "TEM INSUFICIENCIA CARDIACA"},
    {false, "Condicoes de Saude", "ESUS_CARD_OUTR", "TEM OUTRA DOENCA CARDIACA"},
    {false, "Condicoes de Saude", "ESUS_RENA_INSUF", "TEM INSUFICIENCIA RENAL"},
    {false, "Condicoes de Saude", "ESUS_RENA_OUTR", "TEM OUTRA DOENCA RENAL"},
    {false, "Condicoes de Saude", "ESUS_ASMA", "TEM ASMA"},
    {false, "Condicoes de Saude", "ESUS_RESP_ENF", "TEM ENFISEMA PULMONAR"},
    {false, "Condicoes de Saude", "ESUS_RESP_OUTR", "TEM OUTRA DOENCA PULMONAR"},
    {false, "Condicoes de Saude", "HANSENIASE", "TEM HANSENIASE"},
    {false, "Condicoes de Saude", "TUBERCULOSE", "TEM TUBERCULOSE"},
    {false, "Condicoes de Saude", "ESUS_CANCER", "TEM OU TEVE CANCER"},
    {false, "Condicoes de Saude", "ESUS_INTERNA_ANO", "FOI INTERNADO NOS ULTIMOS 12 MESES"},
    {false, "Condicoes de Saude", "SMENTAL", "FEZ/FAZ TRATAMENTO PSIQUIATRICO"},
    {false, "Condicoes de Saude", "ESUS_ACAMADO", "ESTA ACAMADO"},
    {false, "Condicoes de Saude", "ESUS_DOMICILIADO", "ESTA DOMICILIADO"},
    {false, "Condicoes de Saude", "ESUS_PLANTAS", "USA PLANTAS MEDICINAIS"},
    {false, "Condicoes de Saude", "ESUS_OUTRA_PRATICA", "USA PRATICAS COMPLEMENTARES"},
    {false, "Situacao de Rua", "ESUS_MORADOR_RUA", "SIM"},
    {true, "Animais no Domicilio", "FLG_GATO", "POSSUI GATO(S)"},
    {true, "Animais no Domicilio", "FLG_CACHORRO", "POSSUI CACHORRO(S)"},
    {true, "Animais no Domicilio", "FLG_PASSARO", "POSSUI PASSARO(S)"},
    {true, "Animais no Domicilio", "FLG_OUTRO_ANIMAL", "POSSUI OUTRO(S) ANIMAL(IS)"},
};

// Makes an SQL text literal. A quote inside the text is doubled so that it does not end the
// literal: D'AGUA becomes 'D''AGUA', and an empty text becomes ''.
std::string Quoted(std::string_view s) {
  std::string r = "'";
  for (char ch : s) {
    r += ch;
    // The second quote follows the one just copied, which is how SQL writes a single quote inside
    // a literal.
    if (ch == '\'') r += '\'';
  }
  return r + "'";
}

// The person or household counted: family numbers repeat across micro-areas, so a
// household is its whole territory code.
std::string Chave(bool domiciliar) {
  // Both forms are cast to the same type because either one fills the NMATRICULA column, whatever
  // the kind.
  return domiciliar ? "CAST(P.SEGMENTO||P.AREA||P.MICROAREA||P.FAMILIA AS VARCHAR(20))"
                    : "CAST(P.NMATRICULA AS VARCHAR(20))";
}

// The columns before QTD: the unit, the person (empty for a count) and the
// professional (empty without grouping, so that the postings of a micro-area do not
// multiply its people).
std::string Colunas(bool domiciliar, bool porProfissional, bool semPessoa) {
  // UP and U must be in the FROM of whoever uses this list, whatever the flags.
  std::string s = "UP.CD_UNIDADE, U.NOMEFANTASIA, U.CNES, ";
  // The nulls are cast so that the column keeps the same name, type and length as in the branch
  // with people; a bare NULL would leave the layout without a declared type.
  if (semPessoa)
    s += "CAST(NULL AS VARCHAR(20)) AS NMATRICULA, CAST(NULL AS VARCHAR(100)) AS NOME, CAST(NULL AS VARCHAR(1)) AS "
         "SEXO, CAST(NULL AS TIMESTAMP) AS DATANASCIMENTO, ";
  else
    s += Chave(domiciliar) + " AS NMATRICULA, " +
         (domiciliar ? "CAST(P.ENDERECO||' '||P.NUMERO AS VARCHAR(100)) AS NOME, CAST(NULL AS VARCHAR(1)) AS SEXO, "
                       "CAST(NULL AS TIMESTAMP) AS DATANASCIMENTO, "
                     : "CAST(P.NOME AS VARCHAR(100)) AS NOME, CAST(P.SEXO AS VARCHAR(1)) AS SEXO, "
                       "CAST(P.DATANASCIMENTO AS TIMESTAMP) AS DATANASCIMENTO, ");
  // The grouped form names UPE and M, which Origem joins only when its own porProfissional is
  // true, so both functions must get the same flag.
  s += porProfissional ? "CAST(UPE.CD_MEDICO AS VARCHAR(7)) AS CD_MEDICO, CAST(M.NOME AS VARCHAR(100)) AS MEDICO, "
                       : "CAST(NULL AS VARCHAR(7)) AS CD_MEDICO, CAST(NULL AS VARCHAR(100)) AS MEDICO, ";
  s += domiciliar ? "CAST('Ficha de Cadastro Domiciliar' AS VARCHAR(40)) AS FICHA_ESUS, "
                  : "CAST('Ficha de Cadastro Individual' AS VARCHAR(40)) AS FICHA_ESUS, ";
  // The list ends in a comma and a space: the caller has to append at least one more column, as
  // both do with QTD.
  return s;
}

// Without grouping a posting for the micro-area only has to exist (the filter is on
// it), so each person is read once per unit; grouped, once per posting.
std::string Origem(bool domiciliar, bool porProfissional, std::string_view juncao, const std::string& filtro) {
  // Either table takes the alias P, so the question columns, the flag columns and the joins can be
  // written the same way for both kinds.
  std::string s = domiciliar ? "FROM DOMICILIO P " : "FROM CADSOCIAL P ";
  // An inner join: a registration whose segment and area belong to no unit is left out, and one
  // whose territory is listed for two units comes once for each.
  s += "INNER JOIN CADUNI_PSF UP ON UP.SEGMENTO = P.SEGMENTO AND UP.AREA = P.AREA ";
  if (porProfissional)
    s += "INNER JOIN UNIDADE_PROF_ESPEC UPE ON UPE.CD_UNIDADE = UP.CD_UNIDADE AND UPE.MICROAREA = P.MICROAREA ";
  // Left joins from here on, so a unit or professional without a register entry still keeps its
  // rows, with empty names. Each fragment ends in a space because the next is glued straight on.
  s += "LEFT JOIN CADUNI U ON U.CD_UNIDADE = UP.CD_UNIDADE ";
  if (porProfissional) s += "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = UPE.CD_MEDICO ";
  // The questions' joins go in before the WHERE and refer to P, which is already in the FROM.
  s += juncao;
  // A household without a family number has no key to be counted by and is left out. For people
  // the null test is spelled out because a null compared with <> 'T' is not true in SQL, and those
  // registrations would otherwise vanish.
  s += domiciliar ? "WHERE (P.FAMILIA IS NOT NULL AND P.FAMILIA <> '') "
                  : "WHERE (P.FLG_FLUTUANTE IS NULL OR P.FLG_FLUTUANTE <> 'T') ";
  // `filtro` follows a finished condition, so it must be empty or begin with its own AND. It may
  // name UPE in both forms: here that is the joined table, below it is the table inside the
  // EXISTS, so one filter text fits either.
  if (porProfissional) return s + filtro;
  return s +
         "AND EXISTS (SELECT 1 FROM UNIDADE_PROF_ESPEC UPE WHERE UPE.CD_UNIDADE = UP.CD_UNIDADE AND "
         "UPE.MICROAREA = P.MICROAREA " +
         filtro + ") ";
}

}  // namespace

// The spans view the static tables and own nothing. These overloads without an argument give both
// kinds mixed, so an index into them is not an R or F number.
std::span<const TPerguntaCadastroESUS> PerguntasCadastroESUS() { return kPerguntas; }
std::span<const TFlagCadastroESUS> FlagsCadastroESUS() { return kFlags; }

// For Sexo the result is TRIM(CASE WHEN P.SEXO = 'M' THEN 'MASCULINO' WHEN P.SEXO = 'F' THEN
// 'FEMININO' WHEN P.SEXO IS NULL OR P.SEXO = '' THEN 'NAO INFORMADO' END). The text relies on the
// alias P that Origem gives the registration table.
std::string RespostaCadastroESUS(const TPerguntaCadastroESUS& p) {
  // A looked-up question needs its Juncao in the same query, which SqlRegistrosCadastroESUS adds;
  // the expression alone would name an alias that is not there.
  if (!p.Expressao.empty()) return std::string(p.Expressao);
  const std::string col = "P." + std::string(p.Coluna);
  // TRIM: a CASE of literals is a padded CHAR of the longest answer.
  std::string s = "TRIM(CASE";
  for (const R& r : p.Respostas)
    s += " WHEN " + col + " = " + (p.Numerica ? std::string(r.Valor) : Quoted(r.Valor)) + " THEN " + Quoted(r.Resposta);
  s += " WHEN " + col + " IS NULL";
  // An integer column is not compared with '', since that is no number. With SoNulo an empty text
  // meets no WHEN and the answer is null, unlike NAO INFORMADO.
  if (p.Vazio == TV::NuloOuVazio && !p.Numerica) s += " OR " + col + " = ''";
  return s + " THEN " + Quoted(kNaoInformado) + " END)";
}

// Adds a condition only for a filter that is set: a Unidade of 0 or less, or an empty Medico,
// leaves the query open. PorProfissional is not read here, as grouping is a matter for
// SqlRegistrosCadastroESUS. Both conditions are on UPE because that is the alias Origem offers
// where it places the filter.
void CondicoesCadastroESUS(const TFiltrosCadastroESUS& f, TCondicoesRel& c) {
  if (f.Unidade > 0) c.Igual({"UPE.CD_UNIDADE"}, Variant(f.Unidade));
  if (!f.Medico.empty()) c.Igual({"UPE.CD_MEDICO"}, Variant(f.Medico));
}

// The pointers lead into the static table, so the caller frees nothing. The position in this
// vector, not in kPerguntas, is the number after R.
std::vector<const TPerguntaCadastroESUS*> PerguntasCadastroESUS(bool domiciliar) {
  std::vector<const TPerguntaCadastroESUS*> r;
  for (const TPerguntaCadastroESUS& p : kPerguntas)
    if (p.Domiciliar == domiciliar) r.push_back(&p);
  return r;
}

// The position in this vector is the number after F, in the same way as for the questions.
std::vector<const TFlagCadastroESUS*> FlagsCadastroESUS(bool domiciliar) {
  std::vector<const TFlagCadastroESUS*> r;
  for (const TFlagCadastroESUS& f : kFlags)
    if (f.Domiciliar == domiciliar) r.push_back(&f);
  return r;
}

// WHERE 1 = 0 yields the layout alone. PARAMETRO holds 30 characters and the longest question name
// in the tables has 28, so a longer new name needs a wider column here.
std::string SqlColunasCadastroESUS() {
  // With no person and no professional the columns name only UP and U, which is why this short
  // FROM is enough.
  return "SELECT " + Colunas(false, false, true) +
         "CAST(1 AS INTEGER) AS QTD, CAST(NULL AS VARCHAR(30)) AS PARAMETRO, CAST(NULL AS VARCHAR(100)) AS DESCRICAO "
         "FROM CADUNI_PSF UP LEFT JOIN CADUNI U ON U.CD_UNIDADE = UP.CD_UNIDADE WHERE 1 = 0";
}

// Builds one wide row per registration instead of one query per question. For individuals the
// third question becomes CAST(COALESCE(R.RACA, 'NAO INFORMADO') AS VARCHAR(100)) AS R2, and its
// join on RACA is collected for the FROM.
std::string SqlRegistrosCadastroESUS(bool domiciliar, bool porProfissional, const std::string& filtro) {
  std::string s = "SELECT " + Colunas(domiciliar, porProfissional, false) + "CAST(1 AS INTEGER) AS QTD";
  std::string juncoes;
  const std::vector<const TPerguntaCadastroESUS*> perguntas = PerguntasCadastroESUS(domiciliar);
  for (size_t i = 0; i < perguntas.size(); ++i) {
    // The cast to 100 characters matches DESCRICAO in SqlColunasCadastroESUS, where these answers
    // end up.
    s += ", CAST(" + RespostaCadastroESUS(*perguntas[i]) + " AS VARCHAR(100)) AS R" + std::to_string(i);
    // Empty for a question answered from its own column, so only the looked-up ones lengthen the
    // FROM.
    juncoes += perguntas[i]->Juncao;
  }
  const std::vector<const TFlagCadastroESUS*> flags = FlagsCadastroESUS(domiciliar);
  // A null flag gives 0: the IN is then not true and IIF takes its last value. No separate null
  // test is needed.
  for (size_t i = 0; i < flags.size(); ++i)
    s += ", IIF(P." + std::string(flags[i]->Coluna) + " IN ('S', 'T'), 1, 0) AS F" + std::to_string(i);
  // The space parts the last column alias from FROM, as the column list does not end in one.
  return s + " " + Origem(domiciliar, porProfissional, juncoes, filtro);
}

}  // namespace vel
