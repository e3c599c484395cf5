// The page tests' own certificate for the site's host name, made once with openssl and kept in
// the build folder, and the hash of its public key, which chromium is told to trust.
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const hostName = 'quenvoria.example';

function testCertificate() {
  const folder = path.join(path.dirname(process.env.QUENVORIA_SITE_DIR), 'tls-check');
  const certificate = path.join(folder, `${hostName}.pem`);
  const key = path.join(folder, `${hostName}.key`);
  if (!fs.existsSync(certificate) || !fs.existsSync(key)) {
    fs.mkdirSync(folder, { recursive: true });
    execFileSync(
      'openssl',
      [
        'req',
        '-x509',
        '-newkey',
        'rsa:2048',
        '-nodes',
        '-days',
        '3650',
        '-subj',
        `/CN=${hostName}`,
        '-addext',
        `subjectAltName=DNS:${hostName}`,
        '-keyout',
        key,
        '-out',
        certificate,
      ],
      { stdio: 'ignore' },
    );
  }
  const publicKey = execFileSync('openssl', ['x509', '-in', certificate, '-pubkey', '-noout']);
  const der = execFileSync('openssl', ['pkey', '-pubin', '-outform', 'der'], { input: publicKey });
  const spki = require('node:crypto').createHash('sha256').update(der).digest('base64');
  return { certificate, key, spki };
}

module.exports = { hostName, testCertificate };
