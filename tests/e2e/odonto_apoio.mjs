// The dentist's way into a dental screen in the browser tests: from her start link
// to the consulting room, every shift shown, a sheet of the waiting list opened.
const sala = '[data-name=frmConsultorio]';

// A sheet of the room's waiting list (every shift) in its dental screen.
export async function abreFichaDaSala(page, nficha, form) {
  await page.locator(`${sala} [data-name=cbTurno]`).waitFor();
  await page.$eval(`${sala} [data-name=cbTurno]`, (c) => {
    c.value = 'Todos';
    c.dispatchEvent(new Event('change'));
  });
  const ficha = page.locator(`${sala} [data-name=dbgEspera] .vel-cell[data-col="2"]`, { hasText: new RegExp(`^${nficha}$`) });
  await ficha.waitFor();
  await ficha.click();
  await page.locator(`${sala} [data-name=btnConsulta]`).click();
  await page.locator(form).waitFor();
}

// The start link, the room from the side menu, then the sheet.
export async function abreFichaOdonto(page, link, nficha, form) {
  await page.goto(link);
  await page.locator('[data-name=menuLateral] .vel-node', { hasText: 'Consultório' }).click();
  await page.locator(sala, { hasText: '.: Consultório' }).first().waitFor();
  await abreFichaDaSala(page, nficha, form);
}
