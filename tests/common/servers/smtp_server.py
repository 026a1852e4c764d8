#!/usr/bin/python3
"""A local SMTP server for tests, on 127.0.0.1 only.

Prints "PORT <n>" once it listens, keeps every accepted mail as <out>/mail-<n>.eml with
its envelope in <out>/mail-<n>.json, and stops when its standard input closes.
"""
import argparse
import asyncio
import base64
import email
import email.policy
import json
import os
import ssl
import sys
import threading
import warnings

from aiosmtpd.smtp import SMTP, AuthResult


class Recorder:
    def __init__(self, out, refused):
        self.out = out
        self.refused = refused
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in self.refused:
            return "550 5.1.1 <%s>: mailbox unavailable" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.out, "mail-%d" % self.count)
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content)
        with open(base + ".json", "w") as f:
            json.dump({"from": envelope.mail_from, "to": envelope.rcpt_tos,
                       "tls": server.transport.get_extra_info("sslcontext") is not None,
                       "login": session.auth_data,
                       "message": parsed(envelope.original_content)}, f)
        return "250 Message accepted"


def parsed(content):
    """The message as a standard parser reads it, for the tests to compare."""
    message = email.message_from_bytes(content, policy=email.policy.default)
    parts = message.iter_parts() if message.is_multipart() else [message]
    return {
        "headers": {name: str(value) for name, value in message.items()},
        "multipart": message.is_multipart(),
        "parts": [{"type": part.get_content_type(),
                   "charset": part.get_content_charset(),
                   "encoding": part.get("Content-Transfer-Encoding"),
                   "filename": part.get_filename(),
                   "content": base64.b64encode(part.get_payload(decode=True)).decode()}
                  for part in parts],
    }


def authenticator(user, password):
    def check(server, session, envelope, mechanism, auth_data):
        with open(os.path.join(server.recorder_out, "auth-attempts"), "a") as f:
            f.write(mechanism + "\n")
        ok = auth_data.login.decode() == user and auth_data.password.decode() == password
        return AuthResult(success=ok, handled=False, auth_data=user if ok else None)
    return check


def tls_context(cert, key):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    return context


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--mode", choices=["plain", "starttls", "implicit"], default="plain")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--auth", help="user:password required to send")
    parser.add_argument("--plain-auth", action="store_true", help="offer AUTH without TLS")
    parser.add_argument("--refuse", default="", help="comma-separated recipients to refuse")
    args = parser.parse_args()
    warnings.simplefilter("ignore")

    recorder = Recorder(args.out, [a for a in args.refuse.split(",") if a])
    context = tls_context(args.cert, args.key) if args.mode != "plain" else None
    auth = None
    if args.auth:
        user, password = args.auth.split(":", 1)
        auth = authenticator(user, password)

    def factory():
        smtp = SMTP(recorder, hostname="localhost", decode_data=False,
                    tls_context=context if args.mode == "starttls" else None,
                    require_starttls=args.mode == "starttls",
                    authenticator=auth, auth_required=auth is not None,
                    auth_require_tls=not (args.plain_auth or args.mode == "implicit"))
        smtp.recorder_out = args.out
        return smtp

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(loop.create_server(
        factory, host="127.0.0.1", port=0, ssl=context if args.mode == "implicit" else None))
    print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    loop.run_forever()


if __name__ == "__main__":
    main()
