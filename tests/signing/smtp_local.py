#!/usr/bin/python3
"""A local SMTP server for the mail tests: TLS from the first byte on 127.0.0.1,
login required. Prints its port, then stores each message as NNN.eml (with the
envelope in NNN.env) in the given folder. With --resumo FILE it prints what a
reader sees of a stored message instead: decoded headers, the text part's charset
and text, and each attachment's type, name and size."""
import argparse
import asyncio
import email
import email.policy
import hashlib
import os
import ssl
import sys


def resumo(caminho):
    with open(caminho, "rb") as f:
        m = email.message_from_binary_file(f, policy=email.policy.default)
    print("From:", m["From"])
    print("Reply-To:", m["Reply-To"])
    print("To:", m["To"])
    print("Subject:", m["Subject"])
    for p in m.walk():
        if p.is_multipart():
            continue
        if p.get_content_disposition() == "attachment":
            dados = p.get_payload(decode=True)
            print("Anexo:", p.get_content_type(), p.get_param("name"), p.get_filename(), len(dados),
                  hashlib.sha256(dados).hexdigest(), p["Content-Description"])
        else:
            print("Charset:", p.get_content_charset())
            print("Texto:", p.get_payload(decode=True).decode(p.get_content_charset()))


def serve(args):
    from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

    class Guarda:
        async def handle_DATA(self, server, session, envelope):
            n = len([x for x in os.listdir(args.pasta) if x.endswith(".eml")])
            base = os.path.join(args.pasta, "%03d" % n)
            with open(base + ".env", "w") as f:
                f.write("MAIL FROM:%s\nRCPT TO:%s\nLOGIN:%s\n" % (
                    envelope.mail_from, ",".join(envelope.rcpt_tos),
                    session.auth_data.login.decode() if session.authenticated else "-"))
            with open(base + ".tmp", "wb") as f:
                f.write(envelope.original_content)
            os.rename(base + ".tmp", base + ".eml")
            return "250 OK"

    def autentica(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == args.usuario.encode()
              and auth_data.password == args.senha.encode())
        return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)

    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(args.cert, args.chave)
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    fabrica = lambda: SMTP(Guarda(), hostname="127.0.0.1", authenticator=autentica, auth_required=True,
                           auth_require_tls=False, decode_data=False)
    servidor = loop.run_until_complete(loop.create_server(fabrica, host="127.0.0.1", port=0, ssl=ctx))
    print(servidor.sockets[0].getsockname()[1], flush=True)
    # Ends when the test closes the pipe on our standard input.
    loop.add_reader(sys.stdin.fileno(), loop.stop)
    loop.run_forever()


if __name__ == "__main__":
    a = argparse.ArgumentParser()
    a.add_argument("--resumo")
    a.add_argument("--pasta")
    a.add_argument("--cert")
    a.add_argument("--chave")
    a.add_argument("--usuario")
    a.add_argument("--senha")
    args = a.parse_args()
    if args.resumo:
        resumo(args.resumo)
    else:
        serve(args)
