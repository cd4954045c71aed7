/* A local stand-in for the citizens' app library, loaded by the tests (and the
 * demo) as a plug-in: a document of eleven zeros is refused, any other accepted
 * with the protocol 900000 + its length; an even protocol reads as read ("S"),
 * protocol 7 fails. */
#include <stdio.h>
#include <string.h>

#include "messaging/vel_aplicativo_abi.h"

int EnviarNotificacaoEspecifica(const char* titulo, const char* mensagem, const char* documento, int32_t tipo,
                                VelRespostaAplicativo* r) {
  (void)titulo;
  (void)mensagem;
  (void)tipo;
  memset(r, 0, sizeof *r);
  if (strcmp(documento, "00000000000") == 0) {
    r->StatusCode = 404;
    snprintf(r->Mensagem, sizeof r->Mensagem, "%s", "CIDADAO NAO CADASTRADO");
    return 0;
  }
  r->StatusCode = 200;
  r->Success = 1;
  r->Protocolo = 900000 + (int64_t)strlen(documento);
  return 0;
}

int ConsultarProtocolo(int64_t protocolo, VelRespostaAplicativo* r) {
  memset(r, 0, sizeof *r);
  r->Protocolo = protocolo;
  if (protocolo == 7) {
    snprintf(r->Mensagem, sizeof r->Mensagem, "%s", "SERVICO INDISPONIVEL");
    return 0;
  }
  r->Success = 1;
  r->StatusCode = 200;
  r->Lida[0] = protocolo % 2 == 0 ? 'S' : 'N';
  return 0;
}
