// A plain browser as the page's platform: file pickers, dropped folders, downloads and writing
// into a folder the user grants.
import type { Vstup } from '../pracovisko/stav';
import type { Platforma, Prijemca, SuborNaZapis, VysledokZapisu, ZipovyZapisovac } from './platforma';

/** Files a dropped or picked folder contributes: invoices, PDFs, archives and backup indexes. */
const VZOR_V_PRIECINKU = /\.(xml|isdoc|isdocx|pdf|zip)$/i;

export function berieSaZPriecinka(nazov: string): boolean {
  if (nazov.startsWith('.')) return false;
  return VZOR_V_PRIECINKU.test(nazov) || nazov.toLowerCase() === 'index.json';
}

function bajtySuboru(f: File): () => Promise<Uint8Array> {
  return async () => new Uint8Array(await f.arrayBuffer());
}

/** One input item per browser file. */
export function vstupyZoSuborov(subory: Iterable<File>): Vstup[] {
  return [...subory].map((f) => ({
    nazov: f.name,
    relativna: f.webkitRelativePath || f.name,
    velkost: f.size,
    zmenene: f.lastModified,
    nacitaj: bajtySuboru(f),
  }));
}

function suborZPolozky(p: FileSystemFileEntry): Promise<File> {
  return new Promise((ok, zle) => p.file(ok, zle));
}

async function detiPriecinka(p: FileSystemDirectoryEntry): Promise<FileSystemEntry[]> {
  const citac = p.createReader();
  const vsetky: FileSystemEntry[] = [];
  // Entries come in batches until an empty one.
  for (;;) {
    const davka = await new Promise<FileSystemEntry[]>((ok, zle) => citac.readEntries(ok, zle));
    if (davka.length === 0) return vsetky;
    vsetky.push(...davka);
  }
}

function vstupZoSuboru(f: File, relativna: string): Vstup {
  return { nazov: f.name, relativna, velkost: f.size, zmenene: f.lastModified, nacitaj: bajtySuboru(f) };
}

async function prejdi(p: FileSystemEntry, predpona: string, vysledok: Vstup[], subor?: File | null): Promise<void> {
  if (p.name.startsWith('.')) return;
  const cesta = predpona ? predpona + '/' + p.name : p.name;
  if (p.isFile) {
    if (predpona && !berieSaZPriecinka(p.name)) return;
    let f = subor;
    if (!f) {
      try {
        f = await suborZPolozky(p as FileSystemFileEntry);
      } catch {
        return;
      }
    }
    vysledok.push(vstupZoSuboru(f, cesta));
  } else if (p.isDirectory) {
    let deti: FileSystemEntry[];
    try {
      deti = await detiPriecinka(p as FileSystemDirectoryEntry);
    } catch {
      // Chromium refuses to list dropped folders in a page opened from file://; such a folder
      // contributes nothing and the other dropped items still count.
      return;
    }
    for (const dieta of deti) await prejdi(dieta, cesta, vysledok);
  }
}

/**
 * Input items for a browser drop, walking dropped folders. The dropped entries and files are
 * taken synchronously: the browser empties the transfer object once the drop event returns.
 */
export function vstupyZPretiahnutia(dt: DataTransfer): Promise<Vstup[]> {
  // A dropped file is taken as the browser hands it over: from file:// pages Chromium cannot
  // open it again through its entry.
  const polozky: { p: FileSystemEntry; subor: File | null }[] = [];
  for (const item of Array.from(dt.items)) {
    const p = item.kind === 'file' ? item.webkitGetAsEntry?.() : null;
    if (p) polozky.push({ p, subor: p.isFile ? item.getAsFile() : null });
  }
  const subory = Array.from(dt.files);
  if (polozky.length === 0) return Promise.resolve(vstupyZoSuborov(subory));
  return (async () => {
    const vysledok: Vstup[] = [];
    for (const { p, subor } of polozky) await prejdi(p, '', vysledok, subor);
    return vysledok;
  })();
}

/** Offers bytes as a download; the temporary address is released 30 s later. */
export function stiahni(nazov: string, bajty: Uint8Array, typ: string): void {
  const adresa = URL.createObjectURL(new Blob([bajty as BlobPart], { type: typ }));
  const a = document.createElement('a');
  a.href = adresa;
  a.download = nazov;
  a.style.display = 'none';
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(adresa), 30_000);
}

/** What free-name search needs from a folder: asking whether a name is taken. */
export interface PriecinokNaMena {
  getFileHandle(nazov: string): Promise<unknown>;
}

async function existuje(priecinok: PriecinokNaMena, nazov: string): Promise<boolean> {
  try {
    await priecinok.getFileHandle(nazov);
    return true;
  } catch (e) {
    // A folder of that name (TypeMismatchError) takes the name as well.
    return !(e instanceof Error && e.name === 'NotFoundError');
  }
}

/** The name itself, else "base (n).ext" for the first free n from 2 to 999, else the time in ms. */
export async function jedinecnyNazov(priecinok: PriecinokNaMena, nazov: string): Promise<string> {
  const bodka = nazov.lastIndexOf('.');
  const zaklad = bodka > 0 ? nazov.slice(0, bodka) : nazov;
  const pripona = bodka > 0 ? nazov.slice(bodka) : '';
  if (!(await existuje(priecinok, nazov))) return nazov;
  for (let n = 2; n <= 999; n++) {
    const kandidat = `${zaklad} (${n})${pripona}`;
    if (!(await existuje(priecinok, kandidat))) return kandidat;
  }
  return `${zaklad} (${Date.now()})${pripona}`;
}

type VyberPriecinka = (volby: { mode: 'readwrite' }) => Promise<FileSystemDirectoryHandle>;

function vyberPriecinkaPrehliadaca(): VyberPriecinka | undefined {
  return (globalThis as { showDirectoryPicker?: VyberPriecinka }).showDirectoryPicker;
}

/** True when this browser can write into a folder the user picks. */
export function mozeZapisatDoPriecinka(): boolean {
  return typeof vyberPriecinkaPrehliadaca() === 'function';
}

export function vyberPriecinokNaZapis(): Promise<FileSystemDirectoryHandle> {
  const vyber = vyberPriecinkaPrehliadaca();
  if (!vyber) return Promise.reject(new Error('bez výberu priečinka'));
  return vyber({ mode: 'readwrite' });
}

/** Writes each file below the folder under a free name; one failure does not stop the others. */
export async function zapisDoPriecinka(
  priecinok: FileSystemDirectoryHandle,
  subory: { relativna: string; data: Uint8Array }[],
): Promise<{ zapisane: number; chyby: string[] }> {
  let zapisane = 0;
  const chyby: string[] = [];
  for (const s of subory) {
    try {
      const casti = s.relativna.split('/').filter((c) => c !== '');
      const meno = casti.pop();
      if (!meno) throw new Error('prázdna cesta');
      let p = priecinok;
      for (const c of casti) p = await p.getDirectoryHandle(c, { create: true });
      const volne = await jedinecnyNazov(p, meno);
      const zapis = await (await p.getFileHandle(volne, { create: true })).createWritable();
      await zapis.write(s.data as BufferSource);
      await zapis.close();
      zapisane++;
    } catch (e) {
      chyby.push(`${s.relativna}: ${e instanceof Error ? e.message : String(e)}`);
    }
  }
  return { zapisane, chyby };
}

const PRIJIMANE_SUBORY = '.xml,.isdoc,.isdocx,.pdf,.zip,text/xml,application/xml,application/zip,application/pdf';

/**
 * The two hidden inputs that stand in for the host's dialogs: `vstup-subory` hands its files
 * over unfiltered, `vstup-priecinok` only the files a folder contributes.
 */
export function vytvorSkryteVstupy(prijmi: (vstupy: Vstup[]) => void): void {
  const subory = document.createElement('input');
  subory.type = 'file';
  subory.id = 'vstup-subory';
  subory.multiple = true;
  subory.accept = PRIJIMANE_SUBORY;
  const priecinok = document.createElement('input');
  priecinok.type = 'file';
  priecinok.id = 'vstup-priecinok';
  priecinok.webkitdirectory = true;
  priecinok.multiple = true;
  for (const v of [subory, priecinok]) {
    v.hidden = true;
    v.addEventListener('change', () => {
      let f = Array.from(v.files ?? []);
      if (v === priecinok) f = f.filter((x) => berieSaZPriecinka(x.name));
      // Reset, so that choosing the same files again is reported again.
      v.value = '';
      if (f.length > 0) prijmi(vstupyZoSuborov(f));
    });
    document.body.appendChild(v);
  }
}

export function otvorVyberSuborov(): void {
  document.getElementById('vstup-subory')?.click();
}

export function otvorVyberPriecinka(): void {
  document.getElementById('vstup-priecinok')?.click();
}

/**
 * Writes many files: in a browser that can write folders, file by file into one the user picks;
 * otherwise as one downloaded ZIP. Undefined when cancelled.
 */
async function zapisSubory(subory: SuborNaZapis[], nazovZip: string, zipovyZapisovac: ZipovyZapisovac): Promise<VysledokZapisu | undefined> {
  if (subory.length > 1 && mozeZapisatDoPriecinka()) {
    let priecinok: FileSystemDirectoryHandle;
    try {
      priecinok = await vyberPriecinokNaZapis();
    } catch {
      return undefined;
    }
    return { ...(await zapisDoPriecinka(priecinok, subory)), ciel: priecinok.name };
  }
  stiahni(nazovZip, zipovyZapisovac(subory), 'application/zip');
  return { zapisane: subory.length, chyby: [], zip: true, ciel: nazovZip };
}

export function platformaPrehliadaca(): Platforma {
  let prijemca: Prijemca | undefined;
  const prijmi = (vstupy: Vstup[]): void => {
    prijemca?.vstupy(vstupy).catch(() => undefined);
  };
  return {
    // The hidden inputs are made at start-up already.
    spusti: (p) => {
      prijemca = p;
    },
    otvorSubory: async () => otvorVyberSuborov(),
    otvorPriecinok: async () => otvorVyberPriecinka(),
    pustene: (dt) => {
      vstupyZPretiahnutia(dt).then(prijmi, () => undefined);
    },
    ulozSubor: async (nazov, bajty, typ) => {
      stiahni(nazov, bajty, typ);
      return nazov;
    },
    zapisSubory: (subory, nazovZip, zip) => zapisSubory(subory, nazovZip, zip),
    tlac: async () => window.print(),
    // Chromium tells the memory in gigabytes, rounded and capped; other browsers tell nothing.
    pamatStroja: async () => {
      const gb = (globalThis.navigator as { deviceMemory?: number } | undefined)?.deviceMemory;
      return gb ? gb * 1024 ** 3 : undefined;
    },
    // The standalone copy's policy would refuse blob: workers loudly.
    pracovniciPrijmu: false,
  };
}
