// The page tests' own certificate for the site's host name, made once with openssl and kept in
// the build folder, and the hash of its public key, which chromium is told to trust.
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const hostName = 'quenvoria.example';

// Page tests run in processes of their own at the same time, and more than one may want the
// certificate first: each makes a pair in a folder of its own and moves it in, and a pair
// already in place is kept, so that no test reads a key that does not match its certificate.
function makeCertificate(pair) {
  const folder = path.dirname(pair);
  fs.mkdirSync(folder, { recursive: true });
  const work = fs.mkdtempSync(path.join(folder, 'new-'));
  try {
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
        path.join(work, 'key'),
        '-out',
        path.join(work, 'certificate'),
      ],
      { stdio: 'ignore' },
    );
    // The pair moves in as one folder: a rename either lands whole or finds one there.
    fs.renameSync(work, pair);
  } catch (error) {
    if (!fs.existsSync(path.join(pair, 'key'))) throw error;
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

function testCertificate() {
  const pair = path.join(path.dirname(process.env.QUENVORIA_SITE_DIR), 'tls-check', 'pair');
  const certificate = path.join(pair, 'certificate');
  const key = path.join(pair, 'key');
  if (!fs.existsSync(key)) makeCertificate(pair);
  const publicKey = execFileSync('openssl', ['x509', '-in', certificate, '-pubkey', '-noout']);
  const der = execFileSync('openssl', ['pkey', '-pubin', '-outform', 'der'], { input: publicKey });
  const spki = require('node:crypto').createHash('sha256').update(der).digest('base64');
  return { certificate, key, spki };
}

module.exports = { hostName, testCertificate };
