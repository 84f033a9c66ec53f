@1 apartment day | pan-up
[wait 0.5] [music 11 fade]
@2 doorway day | close | peek
[tap]
@3 apartment day | gal date serious left | ore worried right
gal: ……二時半。\n来るよ。
@4 doorway day | kano date neutral gift parcel | wide | peek
[wait 0.7] [effect SE_DOOR_CLOSE]
@5 apartment day | her_shoes
[wait 0.7]
@6 | second_phone
[wait 0.7]
@7 | kano date smile call leather parcel | peek
[tap]
よそゆきの服。きのうの靴。胸には布の包み。\nいつものではない、革のケースの電話に\n「いま出ます」とだけ言って、しまう。\n元気な病人もいたものだ。
@8 | gal date worried left | ore sad right | close
[question 4]
* 病院かも\nしれない [gal -2] -> 522
* ……きれい\nだな [gal +4] -> 524
* [ギャル]、\n顔色が悪い [gal +9] -> 523
