// The package's copyright file in the machine-readable Debian format: the program, the npm
// packages the bundler actually put into the document, the JSON library compiled into the host
// and the embedded fonts.
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

/** npm package names from the inputs of esbuild metafiles (the innermost node_modules wins). */
export function balickyZMetasuborov(metasubory) {
  const mena = new Set();
  for (const m of metasubory) {
    for (const vstup of Object.keys(m.inputs)) {
      const casti = vstup.split('node_modules/');
      if (casti.length < 2) continue;
      const zvysok = casti[casti.length - 1].split('/');
      mena.add(zvysok[0].startsWith('@') ? `${zvysok[0]}/${zvysok[1]}` : zvysok[0]);
    }
  }
  return [...mena].sort();
}

// npm licence names to Debian's short names; a licence outside this table stops the build.
const MENA_LICENCII = { MIT: 'Expat', '0BSD': '0BSD', Zlib: 'Zlib', '(MIT AND Zlib)': 'Expat and Zlib' };

const TEXTY_LICENCII = {
  Expat: `Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in
all copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN
THE SOFTWARE.`,
  '0BSD': `Permission to use, copy, modify, and/or distribute this software for any
purpose with or without fee is hereby granted.

THE SOFTWARE IS PROVIDED "AS IS" AND THE AUTHOR DISCLAIMS ALL WARRANTIES WITH
REGARD TO THIS SOFTWARE INCLUDING ALL IMPLIED WARRANTIES OF MERCHANTABILITY
AND FITNESS. IN NO EVENT SHALL THE AUTHOR BE LIABLE FOR ANY SPECIAL, DIRECT,
INDIRECT, OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES WHATSOEVER RESULTING FROM
LOSS OF USE, DATA OR PROFITS, WHETHER IN AN ACTION OF CONTRACT, NEGLIGENCE OR
OTHER TORTIOUS ACTION, ARISING OUT OF OR IN CONNECTION WITH THE USE OR
PERFORMANCE OF THIS SOFTWARE.`,
  Zlib: `This software is provided 'as-is', without any express or implied
warranty. In no event will the authors be held liable for any damages
arising from the use of this software.

Permission is granted to anyone to use this software for any purpose,
including commercial applications, and to alter it and redistribute it
freely, subject to the following restrictions:

1. The origin of this software must not be misrepresented; you must not
   claim that you wrote the original software. If you use this software
   in a product, an acknowledgment in the product documentation would be
   appreciated but is not required.
2. Altered source versions must be plainly marked as such, and must not be
   misrepresented as being the original software.
3. This notice may not be removed or altered from any source distribution.`,
  'GPL-2 with font exception': `This font is licensed under the GNU General Public License version 2 with
the following exception:

As a special exception, if you create a document which uses this font, and
embed this font or unaltered portions of this font into the document, this
font does not by itself cause the resulting document to be covered by the
GNU General Public License. This exception does not however invalidate any
other reasons why the document might be covered by the GNU General Public
License. If you modify this font, you may extend this exception to your
version of the font, but you are not obligated to do so. If you do not wish
to do so, delete this exception statement from your version.

On Debian systems, the complete text of the GNU General Public License
version 2 can be found in "/usr/share/common-licenses/GPL-2".`,
};

// Continuation lines of a field: one space in front, "." for an empty line.
const odsad = (text) => text.split('\n').map((r) => (r.trim() === '' ? ' .' : ` ${r}`)).join('\n');

function drzitelia(priecinok, balik) {
  const subory = readdirSync(priecinok).filter((n) => /^(licen[cs]e|copying)/i.test(n));
  const riadky = [];
  for (const s of subory) {
    const text = readFileSync(join(priecinok, s), 'utf8').split('\n');
    text.forEach((r, i) => {
      if (!/^\s*copyright\b/i.test(r) || /copyright (notice|holders)/i.test(r)) return;
      const riadok = r.trim().replace(/^copyright\s*/i, '');
      // A line with the years only has the holder on the next one.
      riadky.push(/^(\(c\)\s*)?[\d, -]+$/i.test(riadok) ? `${riadok} ${(text[i + 1] ?? '').trim()}` : riadok);
    });
  }
  if (riadky.length) return riadky;
  const autor = typeof balik.author === 'string' ? balik.author : balik.author?.name;
  if (!autor) throw new Error(`no copyright holder known for ${balik.name}`);
  return [autor];
}

export function suborAutorskychPrav(koren, mena) {
  const odstavce = [
    `Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Quillon
Upstream-Contact: Quillon developers <quillon@vantor.sk>
Source: https://quillon.vantor.sk/`,
    `Files: *
Copyright: 2026 Vantor
License: LicenseRef-proprietary
 Quillon may be used and passed on free of charge, unchanged; all other
 rights are reserved.`,
  ];
  const pouzite = new Set();
  for (const meno of mena) {
    const priecinok = join(koren, 'node_modules', meno);
    const balik = JSON.parse(readFileSync(join(priecinok, 'package.json'), 'utf8'));
    const licencia = MENA_LICENCII[balik.license];
    if (!licencia) throw new Error(`unknown licence ${balik.license} of ${meno}`);
    licencia.split(' and ').forEach((l) => pouzite.add(l));
    odstavce.push(`Files: node_modules/${meno}/*
Copyright: ${drzitelia(priecinok, balik).join('\n ')}
License: ${licencia}
Comment: npm package ${meno} ${balik.version}, compiled into the viewer document.`);
  }
  const json = '/usr/share/doc/nlohmann-json3-dev/copyright';
  const verziaJson = existsSync('/usr/include/nlohmann/json.hpp')
    ? /version (\d+\.\d+\.\d+)/.exec(readFileSync('/usr/include/nlohmann/json.hpp', 'utf8'))?.[1] : undefined;
  pouzite.add('Expat');
  odstavce.push(`Files: nlohmann/*
Copyright: 2013-2022 Niels Lohmann <https://nlohmann.me>
License: Expat
Comment: nlohmann-json${verziaJson ? ` ${verziaJson}` : ''} (Debian package nlohmann-json3-dev, see ${json}), compiled into the executable.`);
  pouzite.add('GPL-2 with font exception');
  odstavce.push(`Files: fonts/LiberationSans-Regular.ttf
 fonts/LiberationSans-Bold.ttf
Copyright: 2007 Red Hat, Inc.
License: GPL-2 with font exception
Comment: Liberation Sans 1.07.4 (Debian package fonts-liberation), embedded into the
 viewer document for the PDF export. LIBERATION is a trademark of Red Hat, Inc.`);
  for (const l of [...pouzite].sort()) odstavce.push(`License: ${l}\n${odsad(TEXTY_LICENCII[l])}`);
  return odstavce.join('\n\n') + '\n';
}
