// The desktop program under strace: the host and every web process it starts are traced for
// network system calls while the page reads corpus files and a hostile invoice and goes through
// its views, detail tabs and an attachment preview. Nothing may connect anywhere but local
// sockets (display, D-Bus, WebKit's own channels) and the loopback automation channel the test
// driver itself asked for; no payload may run.
import assert from 'node:assert/strict';
import { chmodSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { Relacia, kopiaProgramu, pockaj, vlastnaZbernica, KOREN } from './webdriver.mjs';

const korpus = join(KOREN, '../shared/corpus');
const SUBORY = ['ubl/FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml', 'cii/CII_example1.xml', 'other/EDIFACT_EXAMPLE3.xml'];
const NALOZ = '<script>window.__zasah=1</script><img src=x onerror="window.__zasah=2">"><svg onload="window.__zasah=3">javascript:window.__zasah=4';
const xmlText = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

function zakernaFaktura() {
  const f = readFileSync(join(korpus, 'ubl/BIS3_Invoice_positive.XML'), 'utf8');
  const svg = Buffer.from(`<svg xmlns="http://www.w3.org/2000/svg" onload="try{top.__zasah=5}catch(e){}"><rect width="9" height="9"/></svg>`).toString('base64');
  const priloha = `<cac:AdditionalDocumentReference><cbc:ID>s</cbc:ID><cac:Attachment><cbc:EmbeddedDocumentBinaryObject mimeCode="image/svg+xml" filename="${xmlText(NALOZ)}.svg">${svg}</cbc:EmbeddedDocumentBinaryObject></cac:Attachment></cac:AdditionalDocumentReference>`;
  const i = f.indexOf('<cac:AccountingSupplierParty>');
  return (f.slice(0, i) + priloha + f.slice(i)).replace(/<(cbc:(?:Note|Name|RegistrationName|StreetName|CityName))>[^<]*</g, (_, m) => `<${m}>${xmlText(NALOZ)}<`);
}

/** Network calls of the trace that reach outside: anything but local sockets and the driver's loopback channel. */
function cudzieVolania(stopa) {
  const zle = [];
  // Ports the traced processes themselves listen on (the automation channel).
  const vlastne = new Set([...stopa.matchAll(/bind\(\d+, \{sa_family=AF_INET6?, sin6?_port=htons\((\d+)\)/g)].map((m) => m[1]));
  for (const riadok of stopa.split('\n')) {
    if (!/\b(connect|sendto|sendmsg|bind)\(/.test(riadok)) continue;
    if (/sa_family=AF_(UNIX|NETLINK)/.test(riadok)) continue;
    // Calls on an already connected local socket carry no address at all.
    if (/\b(sendto|sendmsg)\(/.test(riadok) && !/sa_family=AF_INET/.test(riadok)) continue;
    // The automation channel of WebKitWebDriver: loopback only, present only under --automation.
    const port = /sin6?_port=htons\((\d+)\)/.exec(riadok)?.[1];
    if (/(inet_addr\("127\.0\.0\.1"\)|inet_pton\(AF_INET6, "::1")/.test(riadok) && port && vlastne.has(port)) continue;
    if (/resumed>/.test(riadok) && !/sa_family=AF_INET/.test(riadok)) continue;
    zle.push(riadok);
  }
  return zle;
}

describe('no network and no script from documents in the desktop program', () => {
  let zbernica, kopia, relacia, t, stopa;

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
    t = mkdtempSync(join(tmpdir(), 'qln-spolahlivost-'));
    writeFileSync(join(t, 'zakerna.xml'), zakernaFaktura());
    stopa = join(t, 'strace.log');
    // The driver starts this wrapper as the browser: strace follows the host into every web process.
    const obal = join(kopia.priecinok, 'sledovany');
    writeFileSync(obal, `#!/bin/sh\nexec strace -f -qq -e trace=network,execve -o '${stopa}' '${kopia.program}' "$@"\n`);
    chmodSync(obal, 0o755);
    const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, WEBKIT_DISABLE_DMABUF_RENDERER: '1' };
    relacia = await Relacia.spusti({ program: obal, args: [join(t, 'zakerna.xml'), ...SUBORY.map((s) => join(korpus, s))], cwd: t, env });
  });

  after(async () => {
    await relacia?.koniec();
    zbernica?.zastav();
    kopia?.upratat();
    if (t) rmSync(t, { recursive: true, force: true });
  });

  test('views, detail tabs and an attachment preview run no payload and break no policy', async () => {
    await pockaj(() => relacia.skript('const s = window.__qln?.stav; return !!s && s.polozky.length === 4 && !s.nacitavanie'), { limit: 30000, popis: 'four entries' });
    await relacia.skript(`window.__porusenia = [];
      document.addEventListener('securitypolicyviolation', (e) => window.__porusenia.push(e.violatedDirective + ' ' + e.blockedURI), true);`);
    const pohlady = await relacia.asyncSkript(`const hotovo = arguments[arguments.length - 1];
      (async () => {
        const q = window.__qln;
        const snimka = () => new Promise((ok) => requestAnimationFrame(() => setTimeout(ok, 0)));
        const out = [];
        for (const p of ['zoznam', 'prehlad', 'adresar']) {
          q.stav.pohlad = p; q.render(); await snimka();
          out.push(p + ':' + !!document.querySelector('main.' + p));
        }
        const z = q.stav.polozky.find((x) => x.zdroj.nazov === 'zakerna.xml');
        q.stav.pohlad = 'detail'; q.stav.detailId = z.id;
        for (const tab of ['doklad', 'kontrola', 'strom', 'surove']) {
          q.stav.detailTab = tab; q.render(); await snimka();
          out.push(tab + ':' + !!document.querySelector('main.detail'));
        }
        q.stav.detailTab = 'doklad'; q.render(); await snimka();
        out.push('text:' + document.querySelector('article.papier').innerText.includes('<script>window.__zasah=1</script>'));
        document.querySelector('[data-akcia="priloha-otvor"]').click();
        for (let i = 0; i < 100 && !document.querySelector('#modal .nahlad-obsah')?.complete; i++) await snimka();
        out.push('nahlad:' + !!document.querySelector('#modal .nahlad-obsah'));
        hotovo(out);
      })().catch((e) => hotovo(['chyba:' + e]));`);
    assert.deepEqual(pohlady, ['zoznam:true', 'prehlad:true', 'adresar:true', 'doklad:true', 'kontrola:true', 'strom:true', 'surove:true', 'text:true', 'nahlad:true']);
    const { zasah, porusenia, skripty } = await relacia.skript(
      'return { zasah: window.__zasah ?? null, porusenia: window.__porusenia, skripty: [...document.querySelectorAll("script")].map((s) => s.type || s.id || "skript") }');
    assert.equal(zasah, null);
    assert.deepEqual(porusenia, []);
    // The document's own inline script and the PDF libraries it carries as text, nothing added by a payload.
    assert.deepEqual(skripty, ['skript', 'text/plain']);
  });

  test('the page cannot reach a network address and no process tried to', async () => {
    const vysledok = await relacia.asyncSkript(`const hotovo = arguments[arguments.length - 1];
      fetch('http://192.0.2.1:9/').then(() => hotovo('fetch went'), () => hotovo('fetch refused'));`);
    assert.equal(vysledok, 'fetch refused');
    await pockaj(() => relacia.skript('return window.__porusenia.some((p) => p.startsWith("connect-src"))'), { popis: 'connect-src violation' });
    const zaznam = readFileSync(stopa, 'utf8');
    // The host and both of its web processes were followed.
    for (const p of ['WebKitNetworkProcess', 'WebKitWebProcess']) assert.match(zaznam, new RegExp(`execve\\("[^"]*${p}"`), p);
    assert.deepEqual(cudzieVolania(zaznam), []);
  });
});
