// The program's processes seen through /proc: which are its web processes, their memory and time.
import { readFileSync, readdirSync } from 'node:fs';

/** Processes as pid → { ppid, comm, start } where start is in clock ticks since boot. */
export function procesy() {
  const m = new Map();
  for (const n of readdirSync('/proc')) {
    if (!/^\d+$/.test(n)) continue;
    try {
      const s = readFileSync(`/proc/${n}/stat`, 'utf8');
      const koniecMena = s.lastIndexOf(')');
      const polia = s.slice(koniecMena + 2).split(' ');
      m.set(Number(n), { ppid: Number(polia[1]), comm: s.slice(s.indexOf('(') + 1, koniecMena), start: Number(polia[19]) });
    } catch {
      // The process ended while the list was read.
    }
  }
  return m;
}

export function potomkovia(m, koren) {
  const von = [];
  for (const [pid] of m) {
    for (let p = pid, hlbka = 0; p > 1 && hlbka < 20; p = m.get(p)?.ppid ?? 0, hlbka++) {
      if (p === koren) { von.push(pid); break; }
    }
  }
  return von;
}

// Processor time (user + system) of a process and its threads so far, in seconds.
export function casProcesora(pid) {
  const s = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const polia = s.slice(s.lastIndexOf(')') + 2).split(' ');
  return (Number(polia[11]) + Number(polia[12])) / 100;
}

export function stavPamate(pid) {
  const s = readFileSync(`/proc/${pid}/status`, 'utf8');
  const kb = (k) => Number(new RegExp(`^${k}:\\s+(\\d+)`, 'm').exec(s)?.[1] ?? 0);
  return { rss: kb('VmRSS') * 1024, hwm: kb('VmHWM') * 1024 };
}

// Wall-clock time of a process start: boot time from /proc/uptime, plus the start in ticks (100 Hz).
export function zaciatokProcesu(start) {
  const uptime = Number(readFileSync('/proc/uptime', 'utf8').split(' ')[0]);
  return Date.now() - uptime * 1000 + start * 10;
}

/** The program started from the file `program`: its pid and its start as wall-clock milliseconds. */
export function procesProgramu(program) {
  const najdeny = [...procesy()].find(([pid, p]) => p.comm === 'quillon' && readFileSync(`/proc/${pid}/cmdline`, 'utf8').startsWith(program));
  if (!najdeny) throw new Error('program process not found');
  return { pid: najdeny[0], zaciatok: zaciatokProcesu(najdeny[1].start) };
}

/** Follows the program's web process once it shows: each `krok()` takes its peak resident memory so far. */
export function sledujWeb(pidProgramu) {
  const s = {
    pid: undefined,
    vrchol: 0,
    krok() {
      if (!s.pid) {
        const teraz = procesy();
        s.pid = potomkovia(teraz, pidProgramu).find((pid) => teraz.get(pid).comm.startsWith('WebKitWebProces'));
      }
      if (s.pid) s.vrchol = Math.max(s.vrchol, stavPamate(s.pid).hwm);
    },
  };
  return s;
}

/** Processor time so far of each kind of thread of a process (threads named alike are summed), in seconds. */
export function casVlakien(pid) {
  const m = new Map();
  for (const t of readdirSync(`/proc/${pid}/task`)) {
    try {
      const s = readFileSync(`/proc/${pid}/task/${t}/stat`, 'utf8');
      // Numbered threads of one kind ("HeapHelper3") count as that kind.
      const druh = s.slice(s.indexOf('(') + 1, s.lastIndexOf(')')).replace(/\d+$/, '').trim();
      const polia = s.slice(s.lastIndexOf(')') + 2).split(' ');
      m.set(druh, (m.get(druh) ?? 0) + (Number(polia[11]) + Number(polia[12])) / 100);
    } catch {
      // The thread ended while the list was read.
    }
  }
  return m;
}

/** The processor time each kind of thread took between two `casVlakien` readings, largest first. */
export function rozdielVlakien(pred, po) {
  return [...po]
    .map(([druh, s]) => [druh, s - (pred.get(druh) ?? 0)])
    .filter(([, s]) => s >= 0.05)
    .sort((a, b) => b[1] - a[1])
    .map(([druh, s]) => `${druh} ${s.toFixed(1)} s`)
    .join(', ');
}
