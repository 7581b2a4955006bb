// The two PDF fonts, read from the system's Liberation package; any other version fails the build.
import { readFileSync } from 'node:fs';

const ADRESAR = '/usr/share/fonts/truetype/liberation';
export const VERZIA_PISMA = '1.07.4';

// The version string from the font's name table (name id 5, e.g. "Version 1.07.4").
function verziaPisma(bajty) {
  const pocetTabuliek = bajty.readUInt16BE(4);
  for (let i = 0; i < pocetTabuliek; i++) {
    const zaznam = 12 + 16 * i;
    if (bajty.toString('latin1', zaznam, zaznam + 4) !== 'name') continue;
    const tab = bajty.readUInt32BE(zaznam + 8);
    const pocet = bajty.readUInt16BE(tab + 2);
    const texty = tab + bajty.readUInt16BE(tab + 4);
    for (let j = 0; j < pocet; j++) {
      const r = tab + 6 + 12 * j;
      const [platforma, , , idMena, dlzka, posun] = [0, 2, 4, 6, 8, 10].map((k) => bajty.readUInt16BE(r + k));
      if (idMena === 5 && platforma === 1) return bajty.toString('latin1', texty + posun, texty + posun + dlzka);
    }
  }
  return '';
}

function nacitaj(nazov) {
  const cesta = `${ADRESAR}/${nazov}`;
  const bajty = readFileSync(cesta);
  const verzia = verziaPisma(bajty);
  if (verzia !== `Version ${VERZIA_PISMA}`) {
    throw new Error(`${cesta}: expected Liberation Sans ${VERZIA_PISMA}, found "${verzia}"`);
  }
  return bajty.toString('base64');
}

export function nacitajPisma() {
  return { regular: nacitaj('LiberationSans-Regular.ttf'), tucne: nacitaj('LiberationSans-Bold.ttf') };
}
