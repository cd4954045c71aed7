/*
 * Decides, from plain values and without touching screen or database, whether a sheet may be
 * saved, altered, deleted or marked absent. ConfereSalvarFicha is asked one step at a time and
 * answers with the first notice of that step or with nothing; the caller walks the steps and acts
 * on the notice. The smaller functions each settle one rule from the values they are given.
 */
#include "reception/sheets/u_valida_ficha.h"

#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "reception/sheets/u_fichas_esus.h"

namespace vel {

namespace {

bool Vazio(const std::string& s) { return Trim(s).empty(); }

TAvisoFicha RecusaValidaFicha(std::string texto, int icone, std::string foco) {
  return {TAvisoFicha::Recusa, std::move(texto), icone, std::move(foco)};
}

}  // namespace

// No state is kept between calls, so a step gives the same answer whenever it is asked. A number
// outside the known steps passes like a step without notice.
std::optional<TAvisoFicha> ConfereSalvarFicha(const TDadosFicha& d, int passo) {
  switch (passo) {
    case 1:
      // The sequence of the tests decides which message appears when several fields are blank: the
      // first one wins.
      if (Vazio(d.Tipo)) return RecusaValidaFicha("O tipo da ficha é obrigatório!", 2, "dbeCD_TIPOFICHA");
      if (Vazio(d.Paciente)) return RecusaValidaFicha("O paciente é obrigatório!", 2, "dbeNMATRICULA");
      if (Vazio(d.Profissional)) return RecusaValidaFicha("O profissional é obrigatório!", 2, "dbeCD_MEDICO");
      if (Vazio(d.Especialidade)) return RecusaValidaFicha("A especialidade é obrigatória!", 2, "dbeCD_ESPEC");
      if (d.ObrigaTA && Vazio(d.TipoAtend))
        return RecusaValidaFicha("O tipo de atendimento é obrigatório!", 2, "dbeCD_TIPO_ATEND");
      if (Vazio(d.Carater)) return RecusaValidaFicha("O caráter do atendimento é obrigatório !", 2, "dbeCD_CARATER_ATEND");
      return std::nullopt;
    case 2:
      // A patient without a registry plan raises no question, but a filled registry plan against a
      // blank plan on the sheet does.
      if (d.PainelConvenio && !Vazio(d.ConvenioPaciente) && Trim(d.ConvenioPaciente) != Trim(d.ConvenioFicha))
        return TAvisoFicha{TAvisoFicha::Pergunta,
                           "Este paciente possui um convênio diferente do informado na ficha! Deseja continuar?", 3,
                           "dbeCD_CONVENIO"};
      return std::nullopt;
    case 3:
      if (d.ExportaESUS && !CBO_Compativel_Ficha_ESUS(d.Cbo, Trim(d.TipoESUS)))
        return RecusaValidaFicha("A \"Especialidade\" informada não é compatível com a\r\"" +
                                     Titulo_Ficha_ESUS(Trim(d.TipoESUS)) + "\" \rdo ESUS!",
                                 2, "dbeCD_ESPEC");
      return std::nullopt;
    case 4:
      if (!d.Flutuante) return std::nullopt;
      if (Vazio(d.NomeTela) || Vazio(d.NomeRegistro))
        return RecusaValidaFicha("O nome do paciente é obrigatório!", 0, "dbePACIENTE");
      if (DataVazia(Trim(d.Nascimento)))
        return RecusaValidaFicha("A data de nascimento do paciente é obrigatória!", 0, "dbeDATANASCIMENTO");
      // Asked only once name and birth date have passed; its own kind lets the caller tell it from
      // a plain yes or no question.
      if (Vazio(d.Cartao))
        return TAvisoFicha{
            TAvisoFicha::PerguntaCadastro,
            "O cartão SUS do paciente não foi informado!\rÉ aconselhável que informe!\rDeseja informar agora?", 3,
            "dbeNMATRICULA"};
      return std::nullopt;
    case 5:
      if (d.ForaDaArea)
        return TAvisoFicha{TAvisoFicha::Pergunta,
                           "O Paciente informado não faz parte do Segmento/Área sob responsabilidade desta "
                           "Unidade!\rDeseja realmente continuar?",
                           3, "dbeNMATRICULA"};
      return std::nullopt;
    case 6: {
      const std::string exigido = Trim(d.SexoEspecialidade), sexo = Trim(d.SexoPaciente);
      // A specialty sex other than M or F restricts nothing. When one is required, a blank patient
      // sex is refused too.
      if ((exigido == "M" || exigido == "F") && exigido != sexo)
        return RecusaValidaFicha(
            "Sexo incompatível com a especialidade da ficha!\r\rSexo do paciente: " + sexo + "\rExigido: " + exigido, 0,
            "dbeCD_ESPEC");
      return std::nullopt;
    }
    case 7: {
      // An unknown age cannot be compared, so it passes.
      if (!d.IdadePaciente) return std::nullopt;
      const int idade = *d.IdadePaciente;
      const std::string abre =
          "Idade incompatível com a especialidade da ficha!\r\rIdade do paciente: " + std::to_string(idade);
      // Either limit may be absent and both are inclusive: with a range of 12 to 17, ages 12 and
      // 17 pass while 11 and 18 are refused.
      if (d.IdadeDe && idade < *d.IdadeDe)
        return RecusaValidaFicha(abre + "\rIdade mínima exigida: " + std::to_string(*d.IdadeDe), 0, "dbeCD_ESPEC");
      if (d.IdadeAte && idade > *d.IdadeAte)
        return RecusaValidaFicha(abre + "\rIdade máxima permitida: " + std::to_string(*d.IdadeAte), 0, "dbeCD_ESPEC");
      return std::nullopt;
    }
    case 8:
      if (d.PerguntaGestante && Vazio(d.Gestante))
        return RecusaValidaFicha("Informe se a paciente " + Trim(d.NomePaciente) + " \"está\" ou \"não\" gestante!", 0,
                                 "dbcFLG_GESTANTE");
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace vel

namespace vel {

TAlteracaoFicha PodeAlterarFicha(bool Concluida, int Usuario, bool CompetenciaFechada) {
  // User 0 gets past this test, yet a closed competence still leaves the sheet read-only.
  if (Concluida && Usuario > 0) return TAlteracaoFicha::Recusada;
  return CompetenciaFechada ? TAlteracaoFicha::SomenteLeitura : TAlteracaoFicha::Liberada;
}

TExclusaoFicha PodeExcluirFicha(bool Concluida, bool CompetenciaFechada) {
  // Tested first, so a sheet both concluded and in a closed competence is reported as concluded.
  if (Concluida) return TExclusaoFicha::Concluida;
  return CompetenciaFechada ? TExclusaoFicha::CompetenciaFechada : TExclusaoFicha::Liberada;
}

bool PodeLancarFalta(const std::string& PosConsulta, const std::string& MotivoFalta) {
  return !(Trim(PosConsulta) == "S" && Trim(MotivoFalta).empty());
}

}  // namespace vel

namespace vel {

bool PerguntaGestante(const std::string& Sexo, double Nascimento, double DataFicha) {
  if (Trim(Sexo) != "F") return false;
  // The casts drop the time of day before subtracting. 3652 days give 9.998 and so 9 years; 3653
  // give 10.001 and so 10.
  const int idade = static_cast<int>((static_cast<int64_t>(DataFicha) - static_cast<int64_t>(Nascimento)) / 365.25);
  return idade >= 10 && idade <= 55;
}

}  // namespace vel
