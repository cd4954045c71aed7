/*
 * Gathers the model's table objects into one constant list, so that code which must visit them can
 * loop over entries instead of naming the classes. An entry pairs the class name as text with the
 * address of the shared object its header defines; nothing is created or copied here. Two optional
 * members follow, the variant numbers that are SQL pieces and a flag, and they keep their defaults
 * where an entry gives two values. The list is read through the span that ClassesModel returns.
 */
#include "model/u_classes_model.h"

#include "model/u_classe_agendatransp_tipo.h"
#include "model/u_classe_cadciap.h"
#include "model/u_classe_cadest.h"
#include "model/u_classe_cadfunc.h"
#include "model/u_classe_cadmedico.h"
#include "model/u_classe_cadproced.h"
#include "model/u_classe_cadservico.h"
#include "model/u_classe_cadservico_grupo.h"
#include "model/u_classe_cadservico_itens.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_caduni.h"
#include "model/u_classe_caduni_habilitacao.h"
#include "model/u_classe_caduni_ine.h"
#include "model/u_classe_caduni_psf.h"
#include "model/u_classe_caduni_serv_class.h"
#include "model/u_classe_cadvacina_grupo.h"
#include "model/u_classe_ciapficha.h"
#include "model/u_classe_cid.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_convenios.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_especialidades.h"
#include "model/u_classe_fatura_bpa_tu.h"
#include "model/u_classe_fichaacomp.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_fichaatendimento_evolucao.h"
#include "model/u_classe_internacao.h"
#include "model/u_classe_medico_convenio.h"
#include "model/u_classe_medico_proced.h"
#include "model/u_classe_permissao.h"
#include "model/u_classe_planos.h"
#include "model/u_classe_posologia.h"
#include "model/u_classe_procedesus.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_procedimento.h"
#include "model/u_classe_producao.h"
#include "model/u_classe_raca.h"
#include "model/u_classe_regiao.h"
#include "model/u_classe_requisicao.h"
#include "model/u_classe_spn_gestacao.h"
#include "model/u_classe_tabelas.h"
#include "model/u_classe_tipo_vaga.h"
#include "model/u_classe_tipoenca.h"
#include "model/u_classe_tipoficha.h"
#include "model/u_classe_tipoidentidade.h"
#include "model/u_classe_tu_carater_atendimento.h"
#include "model/u_classe_tu_serv_class.h"
#include "model/u_classe_tu_tipo_atendimento.h"
#include "model/u_classe_unidade_prof.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "model/u_classe_usuarios.h"
#include "model/u_classe_cadsocial_caduni.h"
#include "model/u_classe_cadsocial_continuo.h"
#include "model/u_classe_fotos.h"
#include "model/u_classe_domicilio.h"
#include "model/u_classe_usuario_unidade.h"
#include "model/u_classe_usuario_certificado.h"
#include "model/u_classe_medico_proced_convenio.h"
#include "model/u_classe_tipo_anexo.h"
#include "model/u_classe_documento_anexo.h"
#include "model/u_classe_anexos.h"
#include "model/u_classe_arquivos_android.h"
#include "model/u_classe_campo_customizado.h"
#include "model/u_classe_desenho_campo_customizado.h"
#include "model/u_classe_questionario.h"
#include "model/u_classe_prescricao_modelo.h"
#include "model/u_classe_prescricao_modelo_item.h"
#include "model/u_classe_recado.h"
#include "model/u_classe_notificacao.h"
#include "model/u_classe_chamadas.h"
#include "model/u_classe_cadest_outros.h"
#include "model/u_classe_desfor.h"
#include "model/u_classe_telefones_uteis.h"
#include "model/u_classe_nacionalidade.h"
#include "model/u_classe_vacina_campanha.h"
#include "model/u_classe_viagem_tipos_lanctos.h"

namespace vel {

namespace {
// Variant 6 of the sheet is the filter and order clause of the day's sheet list.
constexpr int kFragmentosFicha[] = {6};
}  // namespace

// The span points into an array with static storage, so a caller may keep it for the life of the
// program and must not free anything. No query runs and no session is needed, because the entries
// hold constant addresses. The function has no state to guard, so repeated or concurrent calls
// return a view of the same entries in the same order.
std::span<const TClasseRegistrada> ClassesModel() {
  // Being constexpr, the array accepts only addresses of objects with static storage. The inline
  // constexpr objects of the headers qualify, and so does kFragmentosFicha, which for the same
  // reason must stay at namespace scope and not become a temporary list inside its entry. Members
  // are filled by position: TFichaatendimento gives a third value, {6}, so its variant 6 is marked
  // as a clause and not a whole query, while TFotos and TAnexos write {} for an empty third value
  // just to reach the fourth, true. A new entry needs its header included above and the text
  // spelled like the object, since the compiler does not compare the two.
  static constexpr TClasseRegistrada c[] = {
      {"TAgendatransp_tipo", &TAgendatransp_tipo},
      {"TCadciap", &TCadciap},
      {"TCadest", &TCadest},
      {"TCadfunc", &TCadfunc},
      {"TCadmedico", &TCadmedico},
      {"TCadproced", &TCadproced},
      {"TCadservico", &TCadservico},
      {"TCadservico_grupo", &TCadservico_grupo},
      {"TCadservico_itens", &TCadservico_itens},
      {"TCadsocial", &TCadsocial},
      {"TCaduni", &TCaduni},
      {"TCaduni_habilitacao", &TCaduni_habilitacao},
      {"TCaduni_ine", &TCaduni_ine},
      {"TCaduni_psf", &TCaduni_psf},
      {"TCaduni_serv_class", &TCaduni_serv_class},
      {"TCadvacina_grupo", &TCadvacina_grupo},
      {"TCiapficha", &TCiapficha},
      {"TCid", &TCid},
      {"TCidficha", &TCidficha},
      {"TConvenios", &TConvenios},
      {"TDadosMunicipios", &TDadosMunicipios},
      {"TEspecialidades", &TEspecialidades},
      {"TFatura_bpa_tu", &TFatura_bpa_tu},
      {"TFichaacomp", &TFichaacomp},
      {"TFichaatendimento", &TFichaatendimento, kFragmentosFicha},
      {"TFichaatendimento_cronograma", &TFichaatendimento_cronograma},
      {"TFichaatendimento_evolucao", &TFichaatendimento_evolucao},
      {"TInternacao", &TInternacao},
      {"TMedico_convenio", &TMedico_convenio},
      {"TMedico_proced", &TMedico_proced},
      {"TPermissao", &TPermissao},
      {"TPlanos", &TPlanos},
      {"TPosologia", &TPosologia},
      {"TProcedesus", &TProcedesus},
      {"TProcedficha", &TProcedficha},
      {"TProcedimento", &TProcedimento},
      {"TProducao", &TProducao},
      {"TRaca", &TRaca},
      {"TRegiao", &TRegiao},
      {"TRequisicao", &TRequisicao},
      {"TSpn_gestacao", &TSpn_gestacao},
      {"TTabelas", &TTabelas},
      {"TTipo_vaga", &TTipo_vaga},
      {"TTipoenca", &TTipoenca},
      {"TTipoficha", &TTipoficha},
      {"TTipoidentidade", &TTipoidentidade},
      {"TTu_carater_atendimento", &TTu_carater_atendimento},
      {"TTu_serv_class", &TTu_serv_class},
      {"TTu_tipo_atendimento", &TTu_tipo_atendimento},
      {"TUnidade_prof", &TUnidade_prof},
      {"TUnidade_prof_espec", &TUnidade_prof_espec},
      {"TUsuarios", &TUsuarios},
      {"TCadsocial_caduni", &TCadsocial_caduni},
      {"TCadsocial_continuo", &TCadsocial_continuo},
      {"TFotos", &TFotos, {}, true},
      {"TDomicilio", &TDomicilio},
      {"TUsuario_Unidade", &TUsuario_Unidade},
      {"TUsuario_certificado", &TUsuario_certificado},
      {"TMedico_proced_convenio", &TMedico_proced_convenio},
      {"TTipo_anexo", &TTipo_anexo},
      {"TDocumento_anexo", &TDocumento_anexo},
      {"TAnexos", &TAnexos, {}, true},
      {"TArquivos_android", &TArquivos_android},
      {"TCampo_customizado", &TCampo_customizado},
      {"TDesenho_campo_customizado", &TDesenho_campo_customizado},
      {"TQuestionario", &TQuestionario},
      {"TPrescricao_modelo", &TPrescricao_modelo},
      {"TPrescricao_modelo_item", &TPrescricao_modelo_item},
      {"TRecado", &TRecado},
      {"TNotificacao", &TNotificacao},
      {"TChamadas", &TChamadas},
      {"TCadest_outros", &TCadest_outros},
      {"TDesfor", &TDesfor},
      {"TTelefones_uteis", &TTelefones_uteis},
      {"TNacionalidade", &TNacionalidade},
      {"TVacina_campanha", &TVacina_campanha},
      {"TViagem_tipos_lanctos", &TViagem_tipos_lanctos},
  };
  // The array turns into a span whose length the compiler takes from the initializer. There is no
  // separate count to maintain, so adding or removing an entry changes the size that callers see.
  return c;
}

}  // namespace vel
