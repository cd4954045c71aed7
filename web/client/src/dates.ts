// Dates as pt-BR users type them: dd/mm/yyyy; a day alone takes the current
// month and year, a day and month the current year.
export const months = ['Janeiro', 'Fevereiro', 'Março', 'Abril', 'Maio', 'Junho', 'Julho', 'Agosto', 'Setembro',
  'Outubro', 'Novembro', 'Dezembro'];
export const weekdays = ['Domingo', 'Segunda', 'Terça', 'Quarta', 'Quinta', 'Sexta', 'Sábado'];
export const weekdaysShort = ['Dom', 'Seg', 'Ter', 'Qua', 'Qui', 'Sex', 'Sáb'];

const pad = (n: number, w = 2) => String(n).padStart(w, '0');

export function formatDate(d: { day: number; month: number; year: number }): string {
  return `${pad(d.day)}/${pad(d.month + 1)}/${pad(d.year, 4)}`;
}

export function parseDate(text: string, today = new Date()): { day: number; month: number; year: number } | undefined {
  const t = text.trim();
  if (!t) return undefined;
  let day: number, month: number, year: number;
  const parts = t.includes('/') ? t.split('/') : t.length > 2 ? [t.slice(0, 2), t.slice(2, 4), t.slice(4)] : [t];
  const nums = parts.filter((p) => p !== '').map((p) => (/^\d+$/.test(p) ? Number(p) : NaN));
  if (nums.some((n) => Number.isNaN(n)) || nums.length === 0 || nums.length > 3) return undefined;
  day = nums[0];
  month = nums.length > 1 ? nums[1] - 1 : today.getMonth();
  year = nums.length > 2 ? nums[2] : today.getFullYear();
  if (nums.length > 2 && parts[2].length <= 2) year += year >= 50 ? 1900 : 2000;
  const d = new Date(year, month, day);
  if (d.getFullYear() !== year || d.getMonth() !== month || d.getDate() !== day) return undefined;
  return { day, month, year };
}

export const datePickerI18n = {
  monthNames: months,
  weekdays,
  weekdaysShort,
  firstDayOfWeek: 0,
  today: 'Hoje',
  cancel: 'Cancelar',
  formatDate,
  parseDate: (t: string) => parseDate(t),
  formatTitle: (monthName: string, fullYear: number) => `${monthName} ${fullYear}`,
};
