/*
 * Turns one patient's row into the registration record and, afterwards, into the updates that mark
 * him as sent. Columns are read through a small reader that trims and converts them, coded answers
 * go through the CodigoCI tables, and an element without a value is mostly left out. The fill
 * returns the marks that MarcaEnvioCI stores, so the database keeps the same disease answers the
 * file carried. ENVIO links consecutive sends: it feeds the record's UUID and the marking raises
 * it. SaidaCI gives the marking and the search one shared SQL value by which a sent exit is
 * recognised.
 */
#include "esus/export/cadastro_individual/u_mapeamento_ci.h"

#include <cctype>

#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "esus/export/cadastro_individual/u_responsavel_ci.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"

namespace vel::esus {

namespace {

// Keeps a reference to the row, so it must not outlive it. The call operator gives trimmed text,
// which the comparisons with codes such as "M" or "S" rely on; Bruto gives the text exactly as
// stored.
struct Leitor {
  const TLinhaCI& l;
  std::string Bruto(std::string_view c) const { return l.Texto(c); }
  std::string operator()(std::string_view c) const { return Trim(l.Texto(c)); }
  bool Marcado(std::string_view c) const { return MarcadoCI(c, l.Texto(c)); }
  bool Vazio(std::string_view c) const { return (*this)(c).empty(); }
  // A column read as a whole number: blank gives nothing, any other text refuses the patient.
  std::optional<int64_t> Inteiro(std::string_view c) const {
    const std::string t = (*this)(c);
    if (t.empty()) return std::nullopt;
    const std::optional<int64_t> v = NumeroCI(t);
    // Names the column in the message. The NumeroCI(...).value_or(0) reads elsewhere quietly turn
    // unreadable text into 0; here it has to stop the patient instead.
    if (!v) throw EConvertError(std::string(c) + " não é um número: '" + t + "'");
    return v;
  }
};

// A null ENVIO counts as 0, so the first send stores 1 and a row at 4 goes to 5.
// ESUS_SAIDA_ENVIADA is left alone because SaiDoTerritorio has just set it for the same patient.
constexpr const char* kMarcaEnvio =
    "UPDATE CADSOCIAL SET ESUS_DT_ENVIO = :DATA, ESUS_HR_ENVIO = :HORA, ESUS_HIPERTENSO_ENVIO = :HIPERTENSO, "
    "ESUS_DIABETICO_ENVIO = :DIABETICO, ENVIO = COALESCE(ENVIO, 0) + 1 WHERE NMATRICULA = :NMATRICULA";
// The same for a registration that is no exit: he is back, and his next exit goes.
constexpr const char* kMarcaEnvioNoTerritorio =
    "UPDATE CADSOCIAL SET ESUS_DT_ENVIO = :DATA, ESUS_HR_ENVIO = :HORA, ESUS_HIPERTENSO_ENVIO = :HIPERTENSO, "
    "ESUS_DIABETICO_ENVIO = :DIABETICO, ENVIO = COALESCE(ENVIO, 0) + 1, ESUS_SAIDA_ENVIADA = NULL WHERE NMATRICULA = "
    ":NMATRICULA";
// A patient who moved or died is no family's responsible once his exit is sent. The
// territory he left stays in the _EXC columns: emptied, the record just sent would
// belong to no unit, gone from its lists and from the count of what it exported.
// The exit is kept as sent, so that a later change of the row does not send it again.
std::string SaiDoTerritorio() {
  // The database works out the exit from the row as it stands when the update runs. The alias is
  // empty because an UPDATE of the table itself needs no prefix.
  return "UPDATE CADSOCIAL SET ESUS_RESP_FAMILIA = NULL, ESUS_SAIDA_ENVIADA = " + SaidaCI("") +
         " WHERE NMATRICULA = :NMATRICULA";
}

// Trims after the cleaning, so a name left with only spaces counts as empty in the tests that
// choose between writing a parent's name and writing that it is unknown.
std::string NomeLimpo(std::string_view t) { return Trim(LimpaNomePessoa(t)); }

bool ForaDeArea(std::string_view microArea) {
  std::string t = Trim(std::string(microArea));
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes of accented text can be. With it " fa " becomes "FA" and counts as out of area, as blank
  // does, while "03" does not.
  for (char& ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return t.empty() || t == "FA";
}

}  // namespace

// Situation "M" with segment 1, area 2, micro-area 03 and no family gives "M|1|2|03|". Each part
// is coalesced because one null would make the whole concatenation null. Sent exits are stored in
// this form, so a change in the order, the separator or the columns would make exits already sent
// look new to the search.
std::string SaidaCI(std::string_view Alias) {
  const std::string a = Alias.empty() ? std::string() : std::string(Alias) + ".";
  std::string r = "COALESCE(" + a + "ESUS_SITUACAO, '')";
  for (const char* c : {"SEGMENTO_EXC", "AREA_EXC", "MICROAREA_EXC", "FAMILIA_EXC"})
    r += " || '|' || COALESCE(" + a + c + ", '')";
  return r;
}

// Gives one update for a patient still in the territory and two for one who left, all keyed by the
// registration number.
void MarcaEnvioCI(TMarcasESUS& marcas, int64_t matricula, const TMarcasCI& m, TDateTime agora) {
  const int nmatricula = static_cast<int>(matricula);
  if (m.SaiuDoTerritorio) {
    TParams p;
    p.CreateParam("NMATRICULA").SetAsInteger(nmatricula);
    marcas.Comando(SaiDoTerritorio(), std::move(p));
  }
  const TimeParts t = DecodeTime(agora);
  TParams p;
  p.CreateParam("DATA").SetAsDate(DateOf(agora));
  // Rebuilt from hour, minute and second to drop the milliseconds: 14:05:09.730 is stored as
  // 14:05:09.
  p.CreateParam("HORA").SetAsTime(EncodeTime(t.hour, t.minute, t.second));
  p.CreateParam("HIPERTENSO").SetAsString(m.Hipertenso ? "S" : "N");
  p.CreateParam("DIABETICO").SetAsString(m.Diabetico ? "S" : "N");
  p.CreateParam("NMATRICULA").SetAsInteger(nmatricula);
  // One who left must not get the second text: it empties ESUS_SAIDA_ENVIADA and would undo the
  // exit just recorded, so a later change of his row would send the same exit again.
  marcas.Comando(m.SaiuDoTerritorio ? kMarcaEnvio : kMarcaEnvioNoTerritorio, std::move(p));
}

std::string UuidLinhaCI(const TLinhaCI& linha) {
  const Leitor c{linha};
  // A null ENVIO counts as 0. Since each marking adds 1, the next send is built from another
  // number, while a patient exported again before being marked is built from the same pair.
  return UuidRegistroCI(NumeroCI(c("NMATRICULA")).value_or(0), NumeroCI(c("ENVIO")).value_or(0));
}

// The two date checks run before the envelope gets its first child. The Inteiro reads come later
// and can still throw midway, so a caller that catches the exception must discard the partly
// filled envelope.
TMarcasCI PreencheCadastroIndividual(TNoESUS envelope, const TLinhaCI& linha, const TUnidadeCI& unidade, bool prefereCPF,
                                     TDateTime hoje) {
  const Leitor c{linha};
  const int64_t matricula = NumeroCI(c("NMATRICULA")).value_or(0);
  const std::string situacao = c("ESUS_SITUACAO");
  const bool saiu = situacao == "M" || situacao == "O";
  const TDateTime nascimento = linha.Data("DATANASCIMENTO");
  if (nascimento == 0) throw Exception("sem data de nascimento");
  if (situacao == "O" && linha.Data("DTOBITO") == 0) throw Exception("óbito sem data");
  TMarcasCI marcas;
  marcas.SaiuDoTerritorio = saiu;

  TNoESUS ci = envelope.Filho("cadastroIndividual");

  TNoESUS s = ci.Filho("condicoesDeSaude");
  // Needs both the mark and the cause. A stay marked without its cause is written as false below,
  // which keeps the status and its description in agreement; the medicinal plants follow the same
  // rule.
  const bool internado = !c.Vazio("ESUS_CAUSA_INTERNA") && c.Marcado("ESUS_INTERNA_ANO");
  const bool plantas = !c.Vazio("ESUS_QUAL_PLANTA") && c.Marcado("ESUS_PLANTAS");
  if (internado) s.SetTexto("descricaoCausaInternacaoEm12Meses", c("ESUS_CAUSA_INTERNA"));
  for (const char* k : {"1", "2", "3"})
    if (!c.Vazio(std::string("ESUS_CONDICAO") + k))
      s.SetTexto(std::string("descricaoOutraCondicao") + k, c(std::string("ESUS_CONDICAO") + k));
  if (plantas) s.SetTexto("descricaoPlantasMedicinaisUsadas", c("ESUS_QUAL_PLANTA"));
  const TColunaCI coluna = linha.Texto;
  // Each list is worked out once and feeds both its elements and its yes/no status further down,
  // so the two cannot disagree.
  const auto cardiaca = DoencasCI("doencaCardiaca", coluna), respiratoria = DoencasCI("doencaRespiratoria", coluna),
             rins = DoencasCI("doencaRins", coluna);
  // Lista is called only inside the inner loop, so a disease group with no items adds nothing to
  // the record.
  for (auto [lista, itens] :
       {std::pair{"doencaCardiaca", &cardiaca}, {"doencaRespiratoria", &respiratoria}, {"doencaRins", &rins}})
    for (int64_t v : *itens) s.Lista(lista).AddInt64(v);
  if (c.Marcado("GESTANTE") && !c.Vazio("ESUS_MATERNIDADE")) s.SetTexto("maternidadeDeReferencia", c("ESUS_MATERNIDADE"));
  if (auto v = CodigoCI(TTabelaCI::Peso, c("ESUS_CONSIDERA_PESO"))) s.SetInt64("situacaoPeso", *v);
  // These marks are written only when set. The disease statuses further down are written either
  // way, false included.
  if (c.Marcado("FLG_ALCOOLISMO")) s.SetLogico("statusEhDependenteAlcool", true);
  if (c.Marcado("FLG_DEP_QUIMICO")) s.SetLogico("statusEhDependenteOutrasDrogas", true);
  if (c.Marcado("FUMANTE")) s.SetLogico("statusEhFumante", true);
  if (c.Marcado("GESTANTE") && c("SEXO") == "F") s.SetLogico("statusEhGestante", true);
  if (c.Marcado("ESUS_ACAMADO")) s.SetLogico("statusEstaAcamado", true);
  if (c.Marcado("ESUS_DOMICILIADO")) s.SetLogico("statusEstaDomiciliado", true);
  // Kept in marcas as well as written, so that the send marks store the same two answers as the
  // file.
  marcas.Diabetico = c.Marcado("DIABETICO");
  marcas.Hipertenso = c.Marcado("HIPERTENSO");
  s.SetLogico("statusTemDiabetes", marcas.Diabetico);
  s.SetLogico("statusTemDoencaRespiratoria", !respiratoria.empty());
  s.SetLogico("statusTemHanseniase", c.Marcado("HANSENIASE"));
  s.SetLogico("statusTemHipertensaoArterial", marcas.Hipertenso);
  s.SetLogico("statusTemTeveCancer", c.Marcado("ESUS_CANCER"));
  s.SetLogico("statusTemTeveDoencasRins", !rins.empty());
  s.SetLogico("statusTemTuberculose", c.Marcado("TUBERCULOSE"));
  s.SetLogico("statusTeveAvcDerrame", c.Marcado("AVC"));
  s.SetLogico("statusTeveDoencaCardiaca", !cardiaca.empty());
  s.SetLogico("statusTeveInfarto", c.Marcado("INFARTADO"));
  s.SetLogico("statusTeveInternadoEm12Meses", internado);
  if (c.Marcado("ESUS_OUTRA_PRATICA")) s.SetLogico("statusUsaOutrasPraticasIntegrativasOuComplementares", true);
  if (plantas) s.SetLogico("statusUsaPlantaMedicinais", true);
  if (c.Marcado("SMENTAL")) s.SetLogico("statusDiagnosticoMental", true);

  ci.Filho("emSituacaoDeRua").SetLogico("statusSituacaoRua", c.Marcado("ESUS_MORADOR_RUA"));
  const std::string uuid = UuidLinhaCI(linha), originadora = UuidOriginadoraCI(matricula);
  // The record counts as an update when its own UUID, which depends on ENVIO, differs from the
  // originating one, which is built from the registration number alone.
  ci.SetLogico("fichaAtualizada", uuid != originadora);

  TNoESUS id = ci.Filho("identificacaoUsuarioCidadao");
  // A blank nationality is taken as 1, which then also brings the birth municipality and the
  // country. Text that is not a number refuses the patient.
  const int64_t nacionalidade = c.Inteiro("FLG_NACIONALIDADE").value_or(1);
  if (const std::string apelido = NomeLimpo(c("ESUS_APELIDO")); !apelido.empty()) id.SetTexto("nomeSocial", apelido);
  if (c.Vazio("FLG_NACIONALIDADE") || c("FLG_NACIONALIDADE") == "1")
    id.SetTexto("codigoIbgeMunicipioNascimento", c.Vazio("MUNNASCTO") ? c("CD_MUNICIPIO") : c("MUNNASCTO"));
  // This column comes from the search already moved one day ahead. The unshifted DATANASCIMENTO
  // serves for the missing-date check and for the age.
  id.SetInt64("dataNascimentoCidadao", DataESUS(linha.Data("DATANASCIMENTO_ESUS")));
  const std::string mae = NomeLimpo(c("MAE")), pai = NomeLimpo(c("PAI")), nome = NomeLimpo(c("NOME"));
  if (mae.empty()) id.SetLogico("desconheceNomeMae", true);
  if (!c.Vazio("EMAIL")) id.SetTexto("emailCidadao", c("EMAIL"));
  id.SetInt64("nacionalidadeCidadao", nacionalidade);
  if (!nome.empty()) id.SetTexto("nomeCidadao", nome);
  if (!mae.empty()) id.SetTexto("nomeMaeCidadao", mae);
  const TDocumentoCI doc = DocumentoCI(c.Bruto("CPF"), c.Bruto("NCARTAO"), prefereCPF);
  if (!doc.CPF.empty()) id.SetTexto("cpfCidadao", doc.CPF);
  if (!doc.CNS.empty()) id.SetTexto("cnsCidadao", doc.CNS);
  const TDocumentoCI resp =
      ResponsavelFamiliaCI(matricula, c("ESUS_RESP_FAMILIA"),
                           {c.Bruto("SEGMENTO"), c.Bruto("AREA"), c.Bruto("MICROAREA"), c.Bruto("FAMILIA")}, prefereCPF);
  if (!resp.CPF.empty()) id.SetTexto("cpfResponsavelFamiliar", resp.CPF);
  if (!resp.CNS.empty()) id.SetTexto("cnsResponsavelFamiliar", resp.CNS);
  if (const std::string celular = SomenteNumeros(c.Bruto("CELULAR")); !celular.empty())
    id.SetTexto("telefoneCelular", CompletaTexto(celular, "0", 11, true));
  // Only exactly 11 digits are accepted once the punctuation is gone: "123.45678.90-1" goes, a
  // shorter number is left out and not padded.
  if (const std::string pis = SomenteNumeros(c.Bruto("PIS")); pis.size() == 11) id.SetTexto("numeroNisPisPasep", pis);
  // Nationality 1 gets the fixed code 31 and 3 gets the row's CD_NACIONALIDADE, if filled. For 2
  // no country is written.
  if (nacionalidade == 1) id.SetInt64("paisNascimento", 31);
  else if (nacionalidade == 3)
    if (auto pais = c.Inteiro("CD_NACIONALIDADE")) id.SetInt64("paisNascimento", *pais);
  if (auto raca = RacaCI(c("CD_RACA"), c("CD_ETNIA"))) id.SetInt64("racaCorCidadao", *raca);
  id.SetInt64("sexoCidadao", SexoCI(c("SEXO")));
  // A patient stored as responsible who has moved or died is sent as not responsible, matching the
  // mark that is cleared once his exit goes.
  id.SetLogico("statusEhResponsavel", c("ESUS_RESP_FAMILIA") == "S" && (situacao == "S" || situacao.empty()));
  // By its value, as the race above: the sheet stores the code in two digits ("05").
  if (NumeroCI(c("CD_RACA")) == 5)
    if (auto etnia = NumeroCI(c("CD_ETNIA"))) id.SetInt64("etnia", *etnia);
  if (!pai.empty()) id.SetTexto("nomePaiCidadao", pai);
  else id.SetLogico("desconheceNomePai", true);
  if (nacionalidade == 2) {
    if (linha.Data("DTNATURALIZACAO") != 0) id.SetInt64("dtNaturalizacao", DataESUS(linha.Data("DTNATURALIZACAO")));
    if (!c.Vazio("PORTNATURA")) id.SetTexto("portariaNaturalizacao", c("PORTNATURA"));
  }
  if (nacionalidade == 3 && linha.Data("DTCHEGADABRASIL") != 0)
    id.SetInt64("dtEntradaBrasil", DataESUS(linha.Data("DTCHEGADABRASIL")));
  // The micro-area and stForaArea exclude each other. "03" on a patient who stayed writes the
  // micro-area and false; blank, "FA" or an exit writes no micro-area and true.
  const bool naArea = !ForaDeArea(c("MICROAREA")) && !saiu;
  if (naArea) id.SetTexto("microArea", c.Bruto("MICROAREA"));
  id.SetLogico("stForaArea", !naArea);

  TNoESUS so = ci.Filho("informacoesSocioDemograficas");
  const std::vector<int64_t> deficiencias = DeficienciasCI(coluna);
  for (int64_t v : deficiencias) so.Lista("deficienciasCidadao").AddInt64(v);
  // Zero is treated like blank, as no answer; text that is not a number refuses the patient.
  if (auto grau = c.Inteiro("ESCOLARIDADE"); grau && *grau > 0) so.SetInt64("grauInstrucaoCidadao", *grau);
  if (!c.Vazio("CD_CBO_PROFISSAO")) so.SetTexto("ocupacaoCodigoCbo2002", c("CD_CBO_PROFISSAO"));
  const std::string orientacao = c("ESUS_ORIENTACAO_SEXUAL");
  if (auto v = CodigoCI(TTabelaCI::OrientacaoSexual, orientacao)) so.SetInt64("orientacaoSexualCidadao", *v);
  // The relationship is to the family's responsible, so it is left out when the patient is that
  // person.
  if (c("ESUS_RESP_FAMILIA") != "S")
    if (auto v = CodigoCI(TTabelaCI::Parentesco, c("ESUS_PARENTESCO"))) so.SetInt64("relacaoParentescoCidadao", *v);
  if (auto v = CodigoCI(TTabelaCI::MercadoTrabalho, c("SITUACAO_MERCADO")))
    so.SetInt64("situacaoMercadoTrabalhoCidadao", *v);
  if (DesejaInformarGeneroCI(orientacao)) so.SetLogico("statusDesejaInformarOrientacaoSexual", true);
  if (c.Marcado("ESUS_CURANDEIRO")) so.SetLogico("statusFrequentaBenzedeira", true);
  so.SetLogico("statusFrequentaEscola", c.Marcado("FREQESCOLA"));
  if (!c.Vazio("ESUS_ETNIA")) so.SetLogico("statusMembroPovoComunidadeTradicional", true);
  if (c.Marcado("ESUS_GRUPO")) so.SetLogico("statusParticipaGrupoComunitario", true);
  if (c.Marcado("ESUS_PLANO_PRIVADO")) so.SetLogico("statusPossuiPlanoSaudePrivado", true);
  so.SetLogico("statusTemAlgumaDeficiencia", !deficiencias.empty());
  if (auto v = CodigoCI(TTabelaCI::IdentidadeGenero, c("ESUS_GENERO"))) so.SetInt64("identidadeGeneroCidadao", *v);
  so.SetLogico("statusDesejaInformarIdentidadeGenero", DesejaInformarGeneroCI(c("ESUS_GENERO")));
  // At 9 the carer is written, at 10 no longer. The age is taken on the day passed in as hoje, not
  // read from the clock here.
  if (IdadeCI(nascimento, hoje) < 10)
    if (auto v = CodigoCI(TTabelaCI::QuemCuida, c("ESUS_QUEM_CUIDA"))) so.Lista("responsavelPorCrianca").AddInt64(*v);
  if (auto v = c.Inteiro("ESUS_CD_COMUNIT"); v && *v > 0) so.SetInt64("coPovoComunidadeTradicional", *v);

  // A patient who neither moved nor died has an empty group.
  TNoESUS sa = ci.Filho("saidaCidadaoCadastro");
  if (const int64_t motivo = MotivoSaidaCI(situacao); motivo != 0) sa.SetInt64("motivoSaidaCidadao", motivo);
  if (situacao == "O") {
    // The date was checked at the start, so it is not 0 here. The search has already added its one
    // day.
    sa.SetInt64("dataObito", DataESUS(linha.Data("DTOBITO")));
    // The certificate's number is its nine digits, check digit included ("31245678-9").
    sa.SetTexto("numeroDO", SomenteNumeros(linha.Texto("CERTOBITO")).substr(0, 9));
  }

  ci.SetLogico("statusTermoRecusaCadastroIndividualAtencaoBasica", false);
  ci.SetInteiro("tpCdsOrigem", 3);
  ci.SetTexto("uuid", uuid);
  ci.SetTexto("uuidFichaOriginadora", originadora);
  TNoESUS h = ci.Filho("headerTransport");
  h.SetTexto("profissionalCNS", c.Bruto("CNS_MEDICO"));
  h.SetTexto("cboCodigo_2002", c.Bruto("CD_CBO"));
  h.SetTexto("cnes", unidade.CNES);
  h.SetTexto("ine", c.Bruto("INE"));
  // DateOf drops the time, then one day is added, the same shift the search applies to the birth
  // and death dates.
  h.SetInt64("dataAtendimento", DataESUS(DateOf(hoje) + 1));
  h.SetTexto("codigoIbgeMunicipio", unidade.Municipio);
  return marcas;
}

}  // namespace vel::esus
