import zlib from 'node:zlib';
import { answerBoxes, downloaded, expect, settle } from './harness.mjs';

// What the e-SUS export's browser tests share: the family-health unit chosen and
// the export hub opened from its menu entry, waiting until it shows.
export async function abreHubESUS(page, link) {
  await page.goto(link);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'ESF VILA NOVA' }).first().dblclick();
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '04. ESUS' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '04.08. Integração' }).first().hover();
  await page.locator('vaadin-menu-bar-item', { hasText: '04.08.01. Exportar Fichas' }).first().click();
  const hub = page.locator('[data-name=frmESUS_XML_Fichas]');
  await hub.locator('[data-name=btnExportar]').waitFor();
  return hub;
}

// The hub's list button of a type: its window, once the search has written the count.
export async function listaHubESUS(page, hub, sigla, janela) {
  await hub.locator(`[data-name=btn${sigla}]`).click();
  const frm = page.locator(`[data-name=${janela}]`);
  await frm.waitFor();
  await page.waitForFunction((j) => /Ficha\(s\) de (Atendimento|Atividade)/.test(
    document.querySelector(`[data-name=${j}] [data-name=lbTotal]`)?.textContent ?? ''), janela);
  return frm;
}

// The hub's boxes with one type alone checked. "Nenhuma Ação" is answered before the
// box is checked: the boxes start checked, so a check() before that answer finds the
// box still checked and leaves it, the answer then unchecks it, and the run sends
// nothing (no download). The box's own change is answered too, before the run.
export async function soTipoHubESUS(page, hub, sigla) {
  await hub.locator('[data-name=btnNenhumaAcao]').click();
  await settle(page);
  const caixa = hub.locator(`[data-name=cb${sigla}] input`);
  await caixa.check();
  await settle(page);
  expect(await caixa.isChecked(), sigla + ' checked for the run');
}

// A run of the hub over one type alone: the batch's download, its name and bytes.
export async function loteHubESUS(page, hub, sigla) {
  await soTipoHubESUS(page, hub, sigla);
  const espera = page.waitForEvent('download');
  await hub.locator('[data-name=btnExportar]').click();
  const d = await espera;
  return { nome: d.suggestedFilename(), bytes: await downloaded(d) };
}

// The entries of a zip (stored or deflated), read from its central directory: name
// and text.
export function entradasZip(bytes) {
  const b = Buffer.from(bytes);
  let fim = b.length - 22;
  while (fim >= 0 && b.readUInt32LE(fim) !== 0x06054b50) fim--;
  if (fim < 0) throw new Error('not a zip');
  const total = b.readUInt16LE(fim + 10);
  let p = b.readUInt32LE(fim + 16);
  const r = [];
  for (let i = 0; i < total; i++) {
    const metodo = b.readUInt16LE(p + 10), tamanho = b.readUInt32LE(p + 20);
    const n = b.readUInt16LE(p + 28), extra = b.readUInt16LE(p + 30), coment = b.readUInt16LE(p + 32);
    const local = b.readUInt32LE(p + 42);
    const nome = b.subarray(p + 46, p + 46 + n).toString();
    const dados = local + 30 + b.readUInt16LE(local + 26) + b.readUInt16LE(local + 28);
    const corpo = b.subarray(dados, dados + tamanho);
    r.push({ nome, texto: (metodo === 8 ? zlib.inflateRawSync(corpo) : corpo).toString() });
    p += 46 + n + extra + coment;
  }
  return r;
}

// The end of a type's run in the hub: its success line in the hub's log, its window
// gone, then the hub's closing message answered; the messages seen.
export async function fimLoteHubESUS(page, frm) {
  await page.waitForFunction(() => document.querySelector('[data-name=frmESUS_XML_Fichas] [data-name=mmLog] textarea')
    ?.value?.includes('gerado com sucesso!'));
  await frm.waitFor({ state: 'detached' });
  await page.locator('[data-name=MessageDlg]').first().waitFor();
  return answerBoxes(page);
}
