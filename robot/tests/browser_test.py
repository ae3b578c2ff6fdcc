#!/usr/bin/python3
"""The log robot's pages in a real browser: headless Chromium, driven by Selenium.

A participant whose browser prefers Russian opens the upload page, sends a log through the
form's file field and reads the answer: the callsign, the line the check cannot read, the
score, and the receipt, whose SHA-256 must be that of the bytes on the disk. The switch on the
page turns the pages to English; a second upload, in English, replaces the first in the
public list. With --pictures DIR the answers in both languages are kept as pictures.

  browser_test.py ROBOT LOG [--pictures DIR]
"""

import argparse
import hashlib
import pathlib
import re
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import WebDriverWait

# What the test log gives, worked out by hand: QSO points 1 + 11 + 2 (zones 17, 5 and 14
# against the own zone 16), zones 17, 5, 14 and clubs MOS, KRK: (3 + 2) * 14.
CALLSIGN = "RA3ABC"
TOTAL_SCORE = "70"
UNCHECKED_LINE = "QSO: 7012 CW 2026-12-32 0901 RA3ABC 599 16ABC DL1AB 599 14MOS"
UNCHECKED_LINE_NUMBER = "9"

CYRILLIC = re.compile("[\u0400-\u04ff]")


def start_robot(robot, data):
    process = subprocess.Popen(
        [robot, "--data", data, "--listen", "127.0.0.1:0", "--language", "en"],
        stdout=subprocess.PIPE, text=True)
    listening = process.stdout.readline()
    address = re.search(r"http://[0-9.]+:[0-9]+/", listening)
    if not address:
        process.kill()
        sys.exit(f"the robot did not say where it listens: {listening!r}")
    return process, address.group(0)


def browser():
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage",
                     "--window-size=1100,1500"):
        options.add_argument(argument)
    options.binary_location = "/usr/bin/chromium"
    options.add_experimental_option("prefs", {"intl.accept_languages": "ru-RU,ru,en"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def page_text(driver):
    return driver.find_element(By.TAG_NAME, "body").text


def follow(driver, control):
    """Clicks a control that leads to a new page and waits until that page has replaced the old.

    A click returns before the browser has left the page, and a robot slowed by a sanitizer
    answers late: reading at once would read the old page, or a body already thrown away.
    """
    old_body = driver.find_element(By.TAG_NAME, "body")
    control.click()
    WebDriverWait(driver, 60).until(expected_conditions.staleness_of(old_body))
    WebDriverWait(driver, 60).until(
        lambda current: current.execute_script("return document.readyState") == "complete")
    return page_text(driver)


def english_words(text):
    """Whether the page speaks English: the switch names Russian in Russian, nothing else may."""
    return not CYRILLIC.search(text.replace("Русский", ""))


def upload(driver, log):
    driver.find_element(By.CSS_SELECTOR, "input[type=file]").send_keys(str(log))
    # The pages are XHTML, whose elements XPath finds only by their local names.
    form = driver.find_element(By.CSS_SELECTOR, "input[type=file]").find_element(
        By.XPATH, "ancestor::*[local-name()='form']")
    return follow(driver, form.find_element(By.CSS_SELECTOR, "[type=submit]"))


def check_answer(answer, digest, language):
    for shown in (CALLSIGN, TOTAL_SCORE, UNCHECKED_LINE, UNCHECKED_LINE_NUMBER, digest):
        if shown not in answer:
            sys.exit(f"the {language} answer lacks {shown!r}:\n{answer}")


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("robot")
    arguments.add_argument("log", type=pathlib.Path)
    arguments.add_argument("--pictures", type=pathlib.Path)
    given = arguments.parse_args()
    log = given.log.resolve()
    digest = hashlib.sha256(log.read_bytes()).hexdigest()

    with tempfile.TemporaryDirectory() as data:
        robot, address = start_robot(given.robot, data)
        driver = browser()
        try:
            driver.get(address)
            if not CYRILLIC.search(page_text(driver)):
                sys.exit("a browser that prefers Russian got an upload page without Russian")
            answer = upload(driver, log)
            check_answer(answer, digest, "Russian")
            if not CYRILLIC.search(answer):
                sys.exit(f"the answer to a Russian browser is not in Russian:\n{answer}")
            if given.pictures:
                driver.save_screenshot(str(given.pictures / "robot-answer-ru.png"))

            english = follow(driver, driver.find_element(By.CSS_SELECTOR, "a[href*='lang=en']"))
            if not english_words(english):
                sys.exit(f"the switch to English left Russian:\n{english}")
            driver.get(address)
            answer = upload(driver, log)
            check_answer(answer, digest, "English")
            if not english_words(answer):
                sys.exit(f"the English answer holds Russian:\n{answer}")
            if given.pictures:
                driver.save_screenshot(str(given.pictures / "robot-answer-en.png"))

            driver.get(address + "logs")
            listed = page_text(driver)
            if listed.count(CALLSIGN) != 1:
                sys.exit(f"the public list should name {CALLSIGN} once:\n{listed}")
        finally:
            driver.quit()
            robot.terminate()
            robot.wait()
        stored = sorted(pathlib.Path(data, "submissions").iterdir())
        if [hashlib.sha256(file.read_bytes()).hexdigest() for file in stored] != [digest] * 2:
            sys.exit(f"submissions/ should hold the log twice, byte for byte: {stored}")
    print("the upload page, the answers in Russian and English and the public list work")


if __name__ == "__main__":
    main()
