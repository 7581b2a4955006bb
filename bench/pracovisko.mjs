// Deterministic workspaces made from the sample corpus for the benchmarks: UBL, CII, ISDOC and
// POHODA files mixed about 50/30/15/5, each copy with its own number, dates, parties and amounts,
// so that no two documents are identical and search, sort and totals see realistic variety.
// Run alone: node bench/pracovisko.mjs <folder> [count]
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const KOREN = resolve(dirname(fileURLToPath(import.meta.url)), '..');
export const KORPUS = resolve(KOREN, '../shared/corpus');

// Files above this size (one 3 MB invoice with an attachment, a 100-invoice POHODA pack) would
// decide the totals on their own; a year of invoices is made of ordinary ones.
const MAX_ZDROJ = 200_000;
const ZMES = [['ubl', 0.5], ['cii', 0.3], ['isdoc', 0.15], ['pohoda', 0.05]];

/** Small seeded generator (mulberry32): the same seed gives the same workspace everywhere. */
export function nahodne(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function spravne(subor) {
  const riadky = readFileSync(join(KORPUS, 'MANIFEST.tsv'), 'utf8').trim().split('\n').slice(1);
  return new Set(riadky.map((r) => r.split('\t')).filter((s) => s[7] === 'yes').map((s) => s[0])).has(subor);
}

/** The well-formed corpus files of each format, as bytes. */
export function zdrojeKorpusu() {
  const podla = {};
  for (const [format] of ZMES) {
    podla[format] = readdirSync(join(KORPUS, format))
      .sort()
      .filter((n) => spravne(`${format}/${n}`))
      .map((n) => ({ nazov: n, bajty: readFileSync(join(KORPUS, format, n)) }))
      .filter((z) => z.bajty.length > 0 && z.bajty.length <= MAX_ZDROJ)
      // A file that no variation changes (a blank POHODA form) would repeat itself.
      .filter((z) => !obmen(z.bajty, 0, nahodne(1)).equals(z.bajty));
  }
  return podla;
}

const PREDPONY = ['Agro', 'Tatra', 'Dunaj', 'Považ', 'Orava', 'Spiš', 'Hron', 'Váh', 'Zemplín', 'Liptov', 'Nitra', 'Kysuce', 'Gemer', 'Šariš', 'Turiec', 'Horehron', 'Záhorie', 'Podunaj', 'Ponitr', 'Tekov'];
const ODBORY = ['stav', 'trans', 'tech', 'soft', 'mont', 'obchod', 'servis', 'elektro', 'drevo', 'kov', 'plast', 'pek', 'mlyn', 'les', 'energo'];
const FORMY = ['s.r.o.', 'a.s.', 'spol. s r.o.', 'k.s.', 'družstvo'];
const MESTA = ['Košice', 'Bratislava', 'Žilina', 'Prešov', 'Nitra', 'Trnava', 'Banská Bystrica', 'Trenčín', 'Poprad', 'Martin'];

function firma(r) {
  const p = PREDPONY[Math.floor(r() * PREDPONY.length)];
  const o = ODBORY[Math.floor(r() * ODBORY.length)];
  const m = MESTA[Math.floor(r() * MESTA.length)];
  return `${p}${o} ${m} ${FORMY[Math.floor(r() * FORMY.length)]}`;
}

// Diacritics cannot be written into a Windows-1250 file as UTF-8; those get plain letters.
function text(s, utf8) {
  return utf8 ? Buffer.from(s, 'utf8').toString('latin1') : s.normalize('NFD').replace(/[\u0300-\u036f]/g, '');
}

function posunDatum(iso, dni) {
  const d = new Date(Date.UTC(+iso.slice(0, 4), +iso.slice(5, 7) - 1, +iso.slice(8, 10)) + dni * 86_400_000);
  return d.toISOString().slice(0, 10);
}

/**
 * One varied copy of a corpus file. Works on the bytes as Latin-1 text, so Windows-1250 files
 * keep their bytes; only ASCII markup is matched.
 */
export function obmen(bajty, poradie, r) {
  let t = bajty.toString('latin1');
  const utf8 = !/^<\?xml[^>]*encoding=["'](?:windows|cp)-?1250/i.test(t);
  // Dates move by the same number of days, so issue, due and delivery dates keep their order.
  const dni = Math.floor(r() * 900) - 450;
  t = t.replace(/>((?:19|20)\d\d-[01]\d-[0-3]\d)(?=[<T])/g, (_, d) => '>' + posunDatum(d, dni));
  t = t.replace(/(format="102"\s*>)((?:19|20)\d{6})</g, (_, a, d) => {
    const iso = posunDatum(`${d.slice(0, 4)}-${d.slice(4, 6)}-${d.slice(6, 8)}`, dni);
    return a + iso.replaceAll('-', '') + '<';
  });
  // Every amount and price is scaled by one factor, so line, VAT and document totals still agree.
  const k = Math.round((0.3 + r() * 3) * 100) / 100;
  t = t.replace(
    /(<([\w.:-]*(?:Amount|Price|price[A-Za-z]*|Sum|TotalAmount))(?:\s[^>]*)?>)(-?\d+(?:\.\d+)?)(?=<\/\2>)/g,
    (_, otvor, _n, cislo) => {
      const des = cislo.includes('.') ? cislo.length - cislo.indexOf('.') - 1 : 0;
      return otvor + (Number(cislo) * k).toFixed(Math.max(2, Math.min(des, 4)));
    },
  );
  // The document's own number: the first identifier after the root, whatever the format calls it.
  const cislo = `FA${String(poradie).padStart(6, '0')}`;
  const cii = /(<rsm:ExchangedDocument>\s*<ram:ID>)([^<]{1,60})/;
  t = cii.test(t)
    ? t.replace(cii, (_, a, s) => `${a}${s}-${cislo}`)
    : t.replace(/(<(?:cbc:ID|ID)>)([^<]{1,60})(?=<\/(?:cbc:ID|ID)>)/, (_, a, s) => `${a}${s}-${cislo}`);
  t = t.replace(/(<typ:numberRequested[^>]*>)([^<]*)/g, (_, a, s) => `${a}${s}${poradie}`);
  // Parties: seller and buyer names replaced from a pool, so the list has many distinct counterparties.
  const predajca = text(firma(r), utf8);
  const kupujuci = text(firma(r), utf8);
  let strana = 0;
  const meno = () => (strana++ % 2 === 0 ? predajca : kupujuci);
  t = t.replace(/(<cbc:RegistrationName>)[^<]*/g, (_, a) => a + meno());
  t = t.replace(/(<ram:(?:Seller|Buyer)TradeParty>(?:(?!<ram:Name>)[\s\S]){0,400}?<ram:Name>)[^<]*/g, (_, a) => a + meno());
  t = t.replace(/(<PartyName>\s*<Name>)[^<]*/g, (_, a) => a + meno());
  t = t.replace(/(<typ:company>)[^<]*/g, (_, a) => a + meno());
  return Buffer.from(t, 'latin1');
}

/**
 * Writes `pocet` files under `priecinok` (500 to a sub-folder, as months of a year would be) and
 * answers their paths and total size.
 */
export function vytvorPracovisko(priecinok, pocet, { seed = 20260101 } = {}) {
  const r = nahodne(seed);
  const zdroje = zdrojeKorpusu();
  const cesty = [];
  let bajtov = 0;
  for (let i = 0; i < pocet; i++) {
    let x = r();
    let format = ZMES[ZMES.length - 1][0];
    for (const [f, podiel] of ZMES) {
      if (x < podiel) { format = f; break; }
      x -= podiel;
    }
    const zoznam = zdroje[format];
    const z = zoznam[Math.floor(r() * zoznam.length)];
    const pod = join(priecinok, `cast-${String(Math.floor(i / 500)).padStart(3, '0')}`);
    if (i % 500 === 0) mkdirSync(pod, { recursive: true });
    const cesta = join(pod, `${String(i).padStart(6, '0')}-${z.nazov}`);
    const obsah = obmen(z.bajty, i, r);
    writeFileSync(cesta, obsah);
    cesty.push(cesta);
    bajtov += obsah.length;
  }
  return { cesty, bajtov };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [priecinok, pocet = '10000'] = process.argv.slice(2);
  if (!priecinok) {
    console.error('usage: node bench/pracovisko.mjs <folder> [count]');
    process.exit(2);
  }
  const { cesty, bajtov } = vytvorPracovisko(priecinok, Number(pocet));
  console.log(`${cesty.length} files, ${(bajtov / 1e6).toFixed(1)} MB in ${priecinok}`);
}
