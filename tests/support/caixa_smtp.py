"""Handler for `python3 -m aiosmtpd -c caixa_smtp.Caixa OUTDIR [CREDFILE]`: stores every message
it receives under OUTDIR/<n>/ (envelope sender, recipients, the raw data, and the subject and body
as Python's own e-mail reader decodes them), so a test reads back what really arrived. With
CREDFILE (user on the first line, password on the second) it accepts AUTH PLAIN and LOGIN for
those credentials only."""
import base64
import email
import email.policy
import os


class Caixa:
    def __init__(self, outdir, credfile=None):
        self.outdir = outdir
        self.count = 0
        self.cred = None
        if credfile:
            with open(credfile, 'rb') as f:
                lines = f.read().split(b'\n')
            self.cred = (lines[0], lines[1])
        self.login = b''

    @classmethod
    def from_cli(cls, parser, *args):
        return cls(*args)

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        return responses

    async def handle_AUTH(self, server, session, envelope, args):
        if self.cred is None:
            return '504 5.5.4 Unrecognized authentication type'
        mech = args[0].upper()
        if mech == 'PLAIN':
            raw = base64.b64decode(args[1]) if len(args) > 1 else await server.challenge_auth('')
            try:
                _, login, password = raw.split(b'\x00')
            except (ValueError, AttributeError):
                return '501 5.5.2 Can\'t split auth value'
        elif mech == 'LOGIN':
            login = base64.b64decode(args[1]) if len(args) > 1 else await server.challenge_auth('Username:')
            password = await server.challenge_auth('Password:')
        else:
            return '504 5.5.4 Unrecognized authentication type'
        if (login, password) == self.cred:
            self.login = login
            return '235 2.7.0 Authentication successful'
        return '535 5.7.8 Authentication credentials invalid'

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        d = os.path.join(self.outdir, str(self.count))
        os.makedirs(d + '.tmp')
        msg = email.message_from_bytes(envelope.content, policy=email.policy.default)

        def put(name, data):
            with open(os.path.join(d + '.tmp', name), 'wb') as f:
                f.write(data)
        put('from', envelope.mail_from.encode())
        put('rcpt', '\n'.join(envelope.rcpt_tos).encode())
        put('data', envelope.content)
        put('subject', str(msg['subject']).encode('utf-8'))
        put('body', msg.get_payload(decode=True))
        put('login', self.login)
        put('tls', b'1' if server._tls_protocol or server.transport.get_extra_info('ssl_object') else b'0')
        os.rename(d + '.tmp', d)
        self.login = b''
        return '250 OK'
