#include "consultation/clinical/u_regras_consulta.h"

#include <cmath>

namespace vel {

namespace {

long Segundos(TDateTime t) {
  const double dia = t - std::floor(t);
  return std::lround(dia * 86400.0) % 86400;
}

}  // namespace

bool ProcedimentoNoHorario(const TRegraHorario& Regra, bool Feriado, bool Domingo, TDateTime Hora) {
  if (Feriado) return Regra.Feriado;
  if (Domingo) return Regra.Domingo;
  if (!Regra.Inicio || !Regra.Fim) return true;
  const long ini = Segundos(*Regra.Inicio), fim = Segundos(*Regra.Fim), h = Segundos(Hora);
  if (ini < fim) return ini <= h && h <= fim;
  constexpr long kUltimoMinuto = 23 * 3600 + 59 * 60;
  return (ini <= h && h <= kUltimoMinuto) || h <= fim;
}

TFalhaConsulta VerificaConsulta(TAcaoConsulta Acao, const TEstadoConsulta& e) {
  using E = TEtapaConsulta;
  auto falha = [](E etapa, std::string m, int icone = 2) { return TFalhaConsulta{etapa, std::move(m), icone}; };
  const auto sequencia = [&]() -> TFalhaConsulta {
    if (e.Sequencia && e.ProfissionalSeqVazio)
      return falha(E::ProfissionalSequencia, "Informe o profissional pra quem o paciente será encaminhado !");
    if (e.Sequencia && e.FichaSeqVazia)
      return falha(E::FichaSequencia, "Gere uma FA para o profissional para quem o paciente será encaminhado !");
    return {};
  };
  const auto diagnostico = [&]() -> TFalhaConsulta {
    if (!e.TemDiagnostico && e.Bloquear_CID && !e.CiapPrincipal)
      return falha(E::Diagnostico, "Informe ao menos um \"CID\" (Hipótese Diagnóstica). É obrigatório!");
    return {};
  };
  switch (Acao) {
    case TAcaoConsulta::Salvar:
      if (e.AvaliacaoVazia && e.Bloquear_Anamnese)
        return falha(E::Avaliacao, "Informe a \"Descrição da Avaliação\". É obrigatório!");
      if (e.PlanoVazio && e.Bloquear_Conduta) return falha(E::Plano, "Informe a \"Descrição do Plano\". É obrigatório!");
      if (auto f = sequencia()) return f;
      return diagnostico();
    case TAcaoConsulta::Imprimir:
      if (e.AvaliacaoVazia && e.Bloquear_Anamnese)
        return falha(E::Avaliacao, "Informe a \"Descrição do Atendimento\". É obrigatório!");
      if (e.PlanoVazio && e.Bloquear_Conduta) return falha(E::Plano, "Informe a \"Conduta Médica\". É obrigatório!");
      return {};
    case TAcaoConsulta::Concluir:
      if (e.Convenio ? e.ProcedimentosConvenio == 0 : e.ProcedimentosSUS == 0)
        return falha(E::Procedimentos, "Se o paciente compareceu, é obrigatório o lançamento de pelo menos 1 PROCEDIMENTO!",
                     0);
      if (e.AvaliacaoVazia && e.Bloquear_Anamnese) return falha(E::Avaliacao, "Informe a \"Avaliação\". É obrigatório!");
      if (e.PlanoVazio && e.Bloquear_Conduta) return falha(E::Plano, "Informe o \"Plano\". É obrigatório!");
      if (auto f = sequencia()) return f;
      if (e.ObservacaoVazia && e.Perguntar_Observacao)
        return falha(E::Observacao, "Informe se a paciente " + e.Paciente + " \"ficará\" ou \"não\" de observação!", 0);
      if (auto f = diagnostico()) return f;
      if (!e.ESUSCompleto && e.Bloquear_ESUS && e.BotaoESUSVisivel)
        return falha(E::ESUS, e.AbaESUSAtiva ? std::string() : "Informe a \"Complemento ESUS desse atendimento!");
      return {};
  }
  return {};
}

}  // namespace vel
