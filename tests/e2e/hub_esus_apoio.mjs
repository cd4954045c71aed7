import { downloaded, settle } from './harness.mjs';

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
  await page.waitForFunction((j) => /Ficha\(s\) de Atendimento/.test(
    document.querySelector(`[data-name=${j}] [data-name=lbTotal]`)?.textContent ?? ''), janela);
  return frm;
}

// A run of the hub over one type alone: the batch's download, its name and bytes.
export async function loteHubESUS(page, hub, sigla) {
  await hub.locator('[data-name=btnNenhumaAcao]').click();
  await hub.locator(`[data-name=cb${sigla}] input`).check();
  await settle(page);
  const espera = page.waitForEvent('download');
  await hub.locator('[data-name=btnExportar]').click();
  const d = await espera;
  return { nome: d.suggestedFilename(), bytes: await downloaded(d) };
}
