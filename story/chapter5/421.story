@1 station_front day | kano date smile clasp
[wait 0.5] [music 6]
@2 | ore doubt crossed
ore: その靴、見たことないな。\nいつもと感じがちがうけど、誰の趣味？ [music off fade]
@3 | kano date smile | close
kano: …………誰の。
@4 | kano date dark clasp
kano: おもしろい聞き方をなさるんですね。\n「似合うね」より先に、それですか。
@5 | kano date dark left | ore fluster shrug right
ore: いや、深い意味はないんだ。\nほら、流行とか、店員さんとか、\nそういう広い意味の「誰」で。
@6 | kano date cold | close tilt
kano: わたしの趣味です。\n色も、形も、ひもの穴の数も。 [music 11]
@7 | kano date sad | close
kano: 毎日隣を歩いてる人なら、\nわかってくれるかなって、思ってた。
@8 | ore shock | close | think
笑顔の形はそのままで、\n気温だけが、五度下がった。
@9 | her_shoes hide
彼女は右の靴を、左の靴のうしろに隠した。\nさっきまで、あんなに見せたがっていたのに。
@10 | kano date away distant x=-150 | ore sigh right
探偵禁止の誓いは、集合から四十秒で破られた。\n二十三羽の鳩が、証人である。
@11 | kano date away | wide
[gauge kano]
@12 sky day
[music off fade] [fade]
-> 403
