@1 restaurant day | ore cold phone | dinner_table lunch
[music off] [thread gal] [phone-open]
ore>gal 知らんけど、ばっかりだな。もう相談はいいや。自分で考える [music 17]
[wait 3] [read gal]
gal> りょ [wait 3]
gal> お役ごめんってことで。 [wait 2]
[gauge gal]
句点がついていた。\n[ギャル]の文で、初めて見た。\n小さな丸が、ドアの閉まる音に見えた。
[music off fade] [fade] [phone-close]
-> 411
