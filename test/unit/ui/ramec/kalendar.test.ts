import { afterEach, describe, expect, it } from 'vitest';
import { cielKlavesu, dniTyzdna, nadpisMesiaca, posunMesiace, tyzdneMesiaca } from '../../../../ui/ramec/kalendar';
import { nastavJazyk } from '../../../../ui/slovnik';

afterEach(() => nastavJazyk('sk'));

const denTyzdna = (iso: string): number => new Date(`${iso}T00:00:00Z`).getUTCDay();

describe('the calendar of a month', () => {
  // Months starting on each weekday, a leap February starting on Thursday, one starting on Sunday
  // (the case a Sunday-first calendar gets right and a Monday-first one must not push off the grid).
  it.each(['2024-01-15', '2024-02-29', '2026-02-01', '2026-03-31', '2025-06-01', '2024-09-30', '2023-12-01'])(
    'shows %s in six weeks from Monday, every day of its month once and in order',
    (iso) => {
      const tyzdne = tyzdneMesiaca(iso);
      expect(tyzdne).toHaveLength(6);
      for (const t of tyzdne) {
        expect(t).toHaveLength(7);
        expect(denTyzdna(t[0]!)).toBe(1);
        expect(denTyzdna(t[6]!)).toBe(0);
      }
      const vsetky = tyzdne.flat();
      for (let i = 1; i < vsetky.length; i++) expect(Date.parse(vsetky[i]!) - Date.parse(vsetky[i - 1]!)).toBe(86400000);
      const mesiac = vsetky.filter((d) => d.startsWith(iso.slice(0, 7)));
      const dlzka = new Date(Date.UTC(Number(iso.slice(0, 4)), Number(iso.slice(5, 7)), 0)).getUTCDate();
      expect(mesiac).toHaveLength(dlzka);
      expect(mesiac[0]).toBe(iso.slice(0, 8) + '01');
    },
  );

  it('names months and weekdays in the interface language, from Monday', () => {
    expect(dniTyzdna().map((d) => d.kratko)).toEqual(['po', 'ut', 'st', 'št', 'pi', 'so', 'ne']);
    expect(dniTyzdna()[0]!.cele).toBe('pondelok');
    expect(nadpisMesiaca('2024-01-31')).toBe('január 2024');
    nastavJazyk('en');
    expect(dniTyzdna().map((d) => d.kratko)).toEqual(['Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun']);
    expect(nadpisMesiaca('2024-01-31')).toBe('January 2024');
  });
});

describe('moving through the calendar', () => {
  it.each([
    ['2024-03-31', -1, '2024-02-29'],
    ['2024-01-31', 1, '2024-02-29'],
    ['2023-01-31', 1, '2023-02-28'],
    ['2024-02-29', 12, '2025-02-28'],
    ['2024-12-15', 1, '2025-01-15'],
    ['2024-01-15', -1, '2023-12-15'],
  ])('%s moved by %i months is %s', (od, o, ocakavane) => {
    expect(posunMesiace(od, o)).toBe(ocakavane);
  });

  // 2024-01-01 is a Monday, 2024-01-07 a Sunday.
  it.each([
    ['2024-01-01', 'ArrowLeft', false, '2023-12-31'],
    ['2024-01-31', 'ArrowRight', false, '2024-02-01'],
    ['2024-01-03', 'ArrowUp', false, '2023-12-27'],
    ['2024-01-29', 'ArrowDown', false, '2024-02-05'],
    ['2024-01-07', 'Home', false, '2024-01-01'],
    ['2024-01-01', 'Home', false, '2024-01-01'],
    ['2024-01-01', 'End', false, '2024-01-07'],
    ['2024-01-07', 'End', false, '2024-01-07'],
    ['2024-03-31', 'PageUp', false, '2024-02-29'],
    ['2024-02-29', 'PageDown', true, '2025-02-28'],
    ['2024-01-10', 'PageUp', true, '2023-01-10'],
  ])('from %s, %s (Shift: %s) goes to %s', (od, kluc, shift, ocakavane) => {
    expect(cielKlavesu(od, kluc, shift)).toBe(ocakavane);
  });
});
