/* The C interface of the citizens' app plug-in: a shared library at the absolute
 * path of the setting [Notificacao] BibliotecaAplicativo exports these two entry
 * points. Texts are UTF-8 and end in NUL; the answer record is filled by the
 * plug-in (Mensagem cut to its size, NUL-ended). The calls return 0 when they
 * filled the answer, anything else when they could not run. */
#ifndef VEL_APLICATIVO_ABI_H
#define VEL_APLICATIVO_ABI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct VelRespostaAplicativo {
  int32_t StatusCode;
  int32_t Success; /* 1 true, 0 false */
  int64_t Protocolo;
  char Mensagem[256];
  char Lida[2]; /* "S" when the notification was read */
} VelRespostaAplicativo;

typedef int (*VelEnviarNotificacaoEspecifica)(const char* titulo, const char* mensagem, const char* documento, int32_t tipo,
                                              VelRespostaAplicativo* resposta);
typedef int (*VelConsultarProtocolo)(int64_t protocolo, VelRespostaAplicativo* resposta);

#define VEL_APLICATIVO_ENVIA "EnviarNotificacaoEspecifica"
#define VEL_APLICATIVO_CONSULTA "ConsultarProtocolo"

#ifdef __cplusplus
}
#endif

#endif
