import { describe, expect, it } from 'vitest';
import { escapujHtml, escapujRiadky, html, surove } from '../../../present/html';

describe('escaping', () => {
  it.each<[unknown, string]>([
    [`Tom's <b>"A&B"</b>`, 'Tom&#39;s &lt;b&gt;&quot;A&amp;B&quot;&lt;/b&gt;'],
    ['&amp;', '&amp;amp;'],
    [undefined, ''],
    [null, ''],
    [0, '0'],
    [false, 'false'],
  ])('escapujHtml(%j)', (x, out) => {
    expect(escapujHtml(x)).toBe(out);
  });

  it('escapujRiadky turns LF and CR LF into <br> after escaping', () => {
    expect(escapujRiadky('a<b\r\nc\nd')).toBe('a&lt;b<br>c<br>d');
    expect(escapujRiadky(undefined)).toBe('');
  });
});

describe('html', () => {
  it('escapes interpolations as escapujHtml does, keeps built HTML and joins lists', () => {
    const zly = `Tom's <b>"A&B"</b>`;
    expect(html`<p title="${zly}">${zly}</p>`.text).toBe(`<p title="${escapujHtml(zly)}">${escapujHtml(zly)}</p>`);
    expect(html`<ul>${['<a>', html`<li>b</li>`, surove('<hr>'), null, undefined, false, 0]}</ul>`.text).toBe('<ul>&lt;a&gt;<li>b</li><hr>0</ul>');
  });
});
