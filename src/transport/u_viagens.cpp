#include "transport/u_viagens.h"

#include <algorithm>

#include "data/u_faixa_texto.h"
#include "data/utf8.h"
#include "platform/core/variant.h"

namespace vel {

namespace {

// Each trip's totals come from its own rows (the keys lead the tables' primary keys).
constexpr const char* kListaViagens =
    "SELECT V.*, VE.DESCRICAO AS VEICULO, VE.LOTACAO, VE.PLACA, F.NOME AS MOTORISTA, F.FONE AS MOTORISTA_FONE, "
    "F.REGTRAB AS MOTORISTA_CARTEIRA_TRAB, U.NOME AS USUARIO, "
    "(SELECT FIRST 1 PR.NPRODUCAO FROM PRODUCAO PR WHERE PR.CD_VIAGEM = V.CD_VIAGEM) AS NPRODUCAO, "
    "(SELECT SUM(VL.VLR_TOTAL) FROM VIAGEM_LANCTOS VL JOIN VIAGEM_TIPOS_LANCTOS T ON T.CD_VIAGEM_TP_LANCTO = "
    "VL.CD_VIAGEM_TP_LANCTO WHERE VL.CD_VIAGEM = V.CD_VIAGEM AND T.FLG_DEBITO_CREDITO = 'C') AS TOTAL_CREDITO, "
    "(SELECT SUM(VL.VLR_TOTAL) FROM VIAGEM_LANCTOS VL JOIN VIAGEM_TIPOS_LANCTOS T ON T.CD_VIAGEM_TP_LANCTO = "
    "VL.CD_VIAGEM_TP_LANCTO WHERE VL.CD_VIAGEM = V.CD_VIAGEM AND T.FLG_DEBITO_CREDITO = 'D') AS TOTAL_DEBITO, "
    "(SELECT COUNT(*) FROM VIAGEM_PASSAGEIROS VP WHERE VP.CD_VIAGEM = V.CD_VIAGEM) AS TOTAL_PASSAGEIROS, "
    "(SELECT COUNT(*) FROM VIAGEM_PASSAGEIROS VP WHERE VP.CD_VIAGEM = V.CD_VIAGEM AND VP.FLG_FALTOU <> 'S') "
    "AS TOTAL_PASSAGEIROS_0F, "
    "(SELECT SUM(VP.QTD_ACOM) FROM VIAGEM_PASSAGEIROS VP WHERE VP.CD_VIAGEM = V.CD_VIAGEM) AS TOTAL_ACOMPANHANTES, "
    "(SELECT SUM(VP.QTD_ACOM) FROM VIAGEM_PASSAGEIROS VP WHERE VP.CD_VIAGEM = V.CD_VIAGEM AND VP.FLG_FALTOU <> 'S') "
    "AS TOTAL_ACOMPANHANTES_0F, "
    "(SELECT COUNT(*) FROM VIAGEM_PASSAGEIROS VP WHERE VP.CD_VIAGEM = V.CD_VIAGEM AND VP.FLG_FALTOU = 'S') "
    "AS TOTAL_PASSAGEIROS_FALTOSOS "
    "FROM VIAGEM V "
    "LEFT JOIN VEIC VE ON VE.CD_VEICULO = V.CD_VEICULO "
    "LEFT JOIN CADFUNC F ON F.CD_FUNC = V.CD_MOTORISTA "
    "LEFT JOIN USUARIOS U ON U.CODIGO = V.CD_USUARIO ";

constexpr const char* kOrdens[] = {
    " ORDER BY V.CD_VIAGEM DESC",       " ORDER BY V.CD_VIAGEM",         " ORDER BY V.DT_SAIDA DESC, V.HR_SAIDA DESC",
    " ORDER BY V.DT_SAIDA, V.HR_SAIDA", " ORDER BY V.DESTINO_PRINCIPAL",
};

bool NumeroInteiro(const std::string& Texto, int64_t& n) {
  return TryStrToInt64(Trim(Texto), n) && n >= -2147483648LL && n <= 2147483647LL;
}

}  // namespace

bool PesquisaViagens(const TFiltroViagens& f, TComandoCadastro& q, std::string& Erro) {
  q = {kListaViagens, {}};
  std::vector<std::string> onde;
  if (f.SoUnidade) {
    onde.push_back("V.CD_UNIDADE = :CD_UNIDADE");
    q.Params.CreateParam("CD_UNIDADE").SetAsInteger(f.Unidade);
  }
  if (const std::string codigo = Trim(f.Codigo); !codigo.empty()) {
    int64_t n = 0;
    // A code that is no number finds nothing.
    if (!NumeroInteiro(codigo, n)) {
      onde.push_back("1 = 0");
    } else {
      onde.push_back("V.CD_VIAGEM = :CD_VIAGEM");
      q.Params.CreateParam("CD_VIAGEM").SetAsInteger(static_cast<int>(n));
    }
  } else {
    if (f.De == 0 && f.Ate == 0) {
      Erro = "Informe o perído para pesquisa!";
      return false;
    }
    if (f.De == 0 || f.Ate == 0) {
      Erro = "Data inválida!";
      return false;
    }
    onde.push_back("V.DT_SAIDA BETWEEN :DT_INI AND :DT_FIM");
    q.Params.CreateParam("DT_INI").SetValue(Variant::FromDate(DateOf(f.De)));
    q.Params.CreateParam("DT_FIM").SetValue(Variant::FromDate(DateOf(f.Ate)));
    if (!Trim(f.Destino).empty()) {
      onde.push_back("V.DESTINO_PRINCIPAL LIKE '%' || :DESTINO || '%'");
      q.Busca("DESTINO", f.Destino, "VIAGEM", "DESTINO_PRINCIPAL");
    }
    // A code longer than its column finds nothing, as a number that is none does.
    if (!Trim(f.Veiculo).empty()) {
      onde.push_back("V.CD_VEICULO = :CD_VEICULO");
      q.Params.CreateParam("CD_VEICULO").SetValue(CodigoNaColuna(Trim(f.Veiculo), kTamVeiculo));
    }
    if (!Trim(f.Motorista).empty()) {
      onde.push_back("V.CD_MOTORISTA = :CD_MOTORISTA");
      q.Params.CreateParam("CD_MOTORISTA").SetValue(CodigoNaColuna(Trim(f.Motorista), kTamMotorista));
    }
    if (!Trim(f.Paciente).empty()) {
      int64_t n = 0;
      if (!NumeroInteiro(f.Paciente, n)) {
        onde.push_back("1 = 0");
      } else {
        onde.push_back(
            "EXISTS (SELECT 1 FROM VIAGEM_PASSAGEIROS PP WHERE PP.CD_VIAGEM = V.CD_VIAGEM AND PP.NMATRICULA = :NMATRICULA)");
        q.Params.CreateParam("NMATRICULA").SetAsInteger(static_cast<int>(n));
      }
    }
  }
  for (size_t i = 0; i < onde.size(); ++i) q.SQL += (i == 0 ? "WHERE " : " AND ") + onde[i];
  q.SQL += f.Ordem >= 0 && f.Ordem < 5 ? kOrdens[f.Ordem] : kOrdens[3];
  return true;
}

namespace {

// Runs Passo over every row and puts the dataset back where it stood.
template <typename F>
void PercorreViagem(TDataSet& ds, F Passo) {
  if (!ds.Active()) return;
  const TBookmark marca = ds.GetBookmark();
  ds.DisableControls();
  try {
    for (ds.First(); !ds.Eof(); ds.Next()) Passo();
    if (ds.BookmarkValid(marca)) ds.GotoBookmark(marca);
  } catch (...) {
    ds.EnableControls();
    throw;
  }
  ds.EnableControls();
}

int Inteiro(TField& f) {
  if (f.IsNull()) return 0;
  int64_t n = 0;
  return TryStrToInt64(Trim(f.AsString()), n) ? static_cast<int>(n) : 0;
}

}  // namespace

int OcupacaoViagem(TDataSet& p) {
  int n = 0;
  PercorreViagem(p, [&] { n += 1 + std::max(0, Inteiro(p.FieldByName("QTD_ACOM"))); });
  return n;
}

bool PassageiroDuplicado(TDataSet& p) {
  std::vector<std::string> pacientes;
  PercorreViagem(p, [&] { pacientes.push_back(Trim(p.FieldByName("NMATRICULA").AsString())); });
  std::sort(pacientes.begin(), pacientes.end());
  return std::adjacent_find(pacientes.begin(), pacientes.end()) != pacientes.end();
}

std::string IniciaisNome(const std::string& Nome) {
  const std::string nome = Trim(Nome);
  std::string r;
  bool inicio = true;
  for (size_t i = 0; i < nome.size();) {
    const unsigned char c = static_cast<unsigned char>(nome[i]);
    const size_t tam = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;  // whole UTF-8 letters
    if (nome[i] == ' ') inicio = true;
    else if (inicio) {
      r += nome.substr(i, tam);
      inicio = false;
    }
    i += tam;
  }
  return r;
}

TTotaisLancamentos TotaisLancamentos(TDataSet& l) {
  TTotaisLancamentos t;
  PercorreViagem(l, [&] {
    const std::string tipo = l.FieldByName("FLG_DEBITO_CREDITO").AsString();
    const double v = l.FieldByName("VLR_TOTAL").IsNull() ? 0 : l.FieldByName("VLR_TOTAL").AsFloat();
    if (tipo == "C") t.Credito += v;
    else if (tipo == "D") t.Debito += v;
  });
  return t;
}

int MaiorItemLancamento(TDataSet& l) {
  int maior = 0;
  PercorreViagem(l, [&] { maior = std::max(maior, Inteiro(l.FieldByName("CD_ITEM"))); });
  return maior;
}

}  // namespace vel
